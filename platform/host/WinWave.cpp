/*
 * Forwards each wave-out call to the current backend's WaveOut object, which holds the devices and
 * their headers. With no backend, opening reports no driver and every other call an invalid
 * handle. Only the wave mapper or device 0 may be opened, and the instance argument is dropped
 * before forwarding.
 */
#include "platform/host/WinWave.h"

#include "platform/host/HostBackend.h"

MMRESULT waveOutOpen(HWAVEOUT* device, UINT deviceId, const WAVEFORMATEX* format, DWORD_PTR callback,
                     DWORD_PTR, DWORD flags)
{
    HostBackend* backend = HostBackend::Current();
    if (!backend)
        return MMSYSERR_NODRIVER;
    // Any other device id is refused here, before the backend is reached.
    if (deviceId != WAVE_MAPPER && deviceId != 0)
        return MMSYSERR_BADDEVICEID;
    return backend->WaveOut().Open(device, format, callback, flags);
}

MMRESULT waveOutClose(HWAVEOUT device)
{
    HostBackend* backend = HostBackend::Current();
    return backend ? backend->WaveOut().Close(device) : MMSYSERR_INVALHANDLE;
}

MMRESULT waveOutPrepareHeader(HWAVEOUT device, WAVEHDR* header, UINT size)
{
    HostBackend* backend = HostBackend::Current();
    return backend ? backend->WaveOut().Prepare(device, header, size) : MMSYSERR_INVALHANDLE;
}

MMRESULT waveOutUnprepareHeader(HWAVEOUT device, WAVEHDR* header, UINT size)
{
    HostBackend* backend = HostBackend::Current();
    return backend ? backend->WaveOut().Unprepare(device, header, size) : MMSYSERR_INVALHANDLE;
}

MMRESULT waveOutWrite(HWAVEOUT device, WAVEHDR* header, UINT size)
{
    HostBackend* backend = HostBackend::Current();
    return backend ? backend->WaveOut().Write(device, header, size) : MMSYSERR_INVALHANDLE;
}

MMRESULT waveOutReset(HWAVEOUT device)
{
    HostBackend* backend = HostBackend::Current();
    return backend ? backend->WaveOut().Reset(device) : MMSYSERR_INVALHANDLE;
}
