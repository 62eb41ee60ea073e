#pragma once

// Asks the processor to bring the memory at the address into its cache ahead of a read, where the
// compiler offers a way to; nothing elsewhere. A hint only: any address may be given, none is read.
inline void Prefetch(const void* address)
{
#if defined(__GNUC__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}
