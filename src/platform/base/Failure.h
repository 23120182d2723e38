#pragma once

#include <windows.h>

#include <string>

namespace tolvan {

// The Automation run-time error numbers that hosts find in reports.
enum ErrorNumber : long {
    kInvalidArgument = 5,
    kOverflow = 6,
    kOutOfMemory = 7,
    kSubscriptOutOfRange = 9,
    kTypeMismatch = 13,
    kInternalError = 51,
    kBadFileName = 52,
    kFileNotFound = 53,
    kDeviceError = 57,
    kDiskFull = 61,
    kInputPastEndOfFile = 62,
    kPermissionDenied = 70,
    kPathAccessError = 75,
    kPathNotFound = 76,
    kObjectNotSet = 91,
    kInvalidUseOfNull = 94,
    kInvalidFileFormat = 321,
    kInvalidPropertyValue = 380,
    kObjectRequired = 424,
    kCannotCreateObject = 429,
    kNoSuchMember = 438,
    kArgumentNotOptional = 449,
    kWrongArguments = 450,
    kDuplicateKey = 457,
};

// The one exception the library throws. See Guarded.h for where it ends.
struct Failure {
    explicit Failure(ErrorNumber number);
    Failure(long number, std::wstring description);

    static Failure FromResult(HRESULT result);
    // Describes the exception being handled, whatever its type.
    static Failure Current();

    long Number;
    std::wstring Description;
};

inline void Check(HRESULT result) {
    if (FAILED(result)) throw Failure::FromResult(result);
}

}  // namespace tolvan
