// Result codes and the small integer types shared by every interface of the object model.
// A result succeeds when it is not negative.
#pragma once

#include <cstdint>

// A result code: negative for a failure.
using HRESULT = std::int32_t;
// A reference count.
using ULONG = std::uint32_t;

// Success.
constexpr HRESULT S_OK = 0;
// Success, with a negative answer.
constexpr HRESULT S_FALSE = 1;
// An unspecified failure.
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
// A failure the caller could not expect.
constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
// A refused argument.
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
// The object does not answer the interface.
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
// Memory ran out.
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);

// Whether result is a success.
constexpr bool SUCCEEDED(HRESULT result) { return result >= 0; }
// Whether result is a failure.
constexpr bool FAILED(HRESULT result) { return result < 0; }
