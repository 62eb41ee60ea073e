/*
 * Holds the last error code in one static slot and maps C library errno values onto the device's
 * error codes. SetFromErrno stores the mapped code and returns it.
 */
#include "platform/host/LastError.h"

#include <cerrno>

DWORD LastError::code = ERROR_SUCCESS;

DWORD LastError::FromErrno(int error)
{
    switch (error)
    {
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EBUSY:
    case ETXTBSY:
        return ERROR_ACCESS_DENIED;
    case EEXIST:
        return ERROR_ALREADY_EXISTS;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return ERROR_DISK_FULL;
    case ENOTEMPTY:
        return ERROR_DIR_NOT_EMPTY;
    case ENAMETOOLONG:
        return ERROR_FILENAME_EXCED_RANGE;
    case EMFILE:
    case ENFILE:
        return ERROR_TOO_MANY_OPEN_FILES;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    case EBADF:
        return ERROR_INVALID_HANDLE;
    case EINVAL:
        return ERROR_INVALID_PARAMETER;
    default:
        // Every errno without a case, 0 included, maps to ERROR_GEN_FAILURE, so this mapping never
        // yields ERROR_SUCCESS.
        return ERROR_GEN_FAILURE;
    }
}

DWORD LastError::SetFromErrno(int error)
{
    code = FromErrno(error);
    return code;
}
