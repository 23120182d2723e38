/*
 * Turns an error number, an HRESULT or the exception being handled into one Failure with a number
 * and a text. An HRESULT is first mapped to a run-time error number, and the text is then looked
 * up by that number, so results that share a number share a text too. A Failure that is being
 * handled keeps its own number and text. Nothing here reports or holds state.
 */
#include "platform/base/Failure.h"

#include <new>
#include <utility>

namespace tolvan {
namespace {

const wchar_t* Describe(ErrorNumber number) {
    switch (number) {
        case kInvalidArgument: return L"Invalid procedure call or argument";
        case kOverflow: return L"Overflow";
        case kOutOfMemory: return L"Out of memory";
        case kSubscriptOutOfRange: return L"Subscript out of range";
        case kTypeMismatch: return L"Type mismatch";
        case kInternalError: return L"Internal error";
        case kBadFileName: return L"Bad file name or number";
        case kFileNotFound: return L"File not found";
        case kDeviceError: return L"Device I/O error";
        case kDiskFull: return L"Disk full";
        case kInputPastEndOfFile: return L"Input past end of file";
        case kPermissionDenied: return L"Permission denied";
        case kPathAccessError: return L"Path/File access error";
        case kPathNotFound: return L"Path not found";
        case kObjectNotSet: return L"Object variable not set";
        case kInvalidUseOfNull: return L"Invalid use of Null";
        case kInvalidFileFormat: return L"Invalid file format";
        case kInvalidPropertyValue: return L"Invalid property value";
        case kObjectRequired: return L"Object required";
        case kCannotCreateObject: return L"ActiveX component can't create object";
        case kNoSuchMember: return L"Object doesn't support this property or method";
        case kArgumentNotOptional: return L"Argument not optional";
        case kWrongArguments: return L"Wrong number of arguments or invalid property assignment";
        case kDuplicateKey: return L"This key is already associated with an element of this collection";
    }
    // Reached by numbers without a case above, such as an HRESULT that NumberOf passed on
    // unchanged.
    return L"Automation error";
}

ErrorNumber NumberOf(HRESULT result) {
    switch (result) {
        case E_INVALIDARG: return kInvalidArgument;
        case DISP_E_OVERFLOW: return kOverflow;
        case E_OUTOFMEMORY: return kOutOfMemory;
        case DISP_E_BADINDEX: return kSubscriptOutOfRange;
        case DISP_E_TYPEMISMATCH:
        case DISP_E_BADVARTYPE:
        case E_NOINTERFACE: return kTypeMismatch;
        case CO_E_CLASSSTRING:
        case REGDB_E_CLASSNOTREG: return kCannotCreateObject;
        case DISP_E_MEMBERNOTFOUND:
        case DISP_E_UNKNOWNNAME: return kNoSuchMember;
        case DISP_E_PARAMNOTOPTIONAL: return kArgumentNotOptional;
        case DISP_E_BADPARAMCOUNT: return kWrongArguments;
        default:
            // Results of FACILITY_CONTROL carry a run-time error number in their low 16 bits:
            // 0x800A01B6 gives 0x1B6, which is 438 and has a text. Others stay whole, so E_FAIL
            // remains 0x80004005, negative as a long, and reads as an Automation error.
            return static_cast<ErrorNumber>(
                HRESULT_FACILITY(result) == FACILITY_CONTROL ? HRESULT_CODE(result) : result);
    }
}

}  // namespace

Failure::Failure(ErrorNumber number) : Failure(number, Describe(number)) {}

Failure::Failure(long number, std::wstring description)
    : Number(number), Description(std::move(description)) {}

Failure Failure::FromResult(HRESULT result) { return Failure(NumberOf(result)); }

Failure Failure::Current() {
    try {
        // Rethrows so that the handlers below can sort by type. This needs an exception in
        // handling; without one, a bare throw terminates the process.
        throw;
    } catch (const Failure& failure) {
        return failure;
    } catch (const std::bad_alloc&) {
        return {kOutOfMemory, {}};  // A description would need memory too.
    } catch (...) {
        // Other exceptions lose their own text here.
        return Failure(kInternalError);
    }
}

}  // namespace tolvan
