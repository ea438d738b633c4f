/*
 * Reads a control's name, value, description, role and state for the object itself (CHILDID_SELF).
 * The object comes either from the control's own answer or from Windows' standard proxy. Both
 * routes hand the object to Read, which queries it and then releases it. TakeText and TakeNumber
 * turn each answer into a fact and free whatever the call returned. Describe formats the result as
 * one line.
 */
#include "tests/win32/accessible_reader.h"

#include <oleacc.h>

namespace coil::ui::testing {
namespace {

// Written out: the import library's symbol was seen to give the wrong bytes.
constexpr GUID kIidAccessible = {
    0x618736E0,
    0x3C3D,
    0x11CF,
    {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

// A text counts only on S_OK with a string. SysStringLen keeps any embedded nulls. The string is
// freed on every path.
std::optional<std::wstring> TakeText(HRESULT result, BSTR text) {
  std::optional<std::wstring> taken;
  if (result == S_OK && text != nullptr) {
    taken.emplace(text, SysStringLen(text));
  }
  SysFreeString(text);
  return taken;
}

// Gives -1 when the call fails or the answer is not a VT_I4. Clearing frees the answer and leaves
// the variant empty for the next call.
long TakeNumber(HRESULT result, VARIANT& number) {
  const long taken = result == S_OK && number.vt == VT_I4 ? number.lVal : -1;
  VariantClear(&number);
  return taken;
}

// Reads `object`, which `got` brought, and lets it go.
std::optional<AccessibleFacts> Read(HRESULT got, IAccessible* object) {
  if (FAILED(got) || object == nullptr) return std::nullopt;
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  AccessibleFacts facts;
  BSTR text = nullptr;
  HRESULT result = object->get_accName(self, &text);
  facts.name = TakeText(result, text);
  // Resetting the pointer before each call keeps a call that leaves it untouched from making
  // TakeText free the previous string twice.
  text = nullptr;
  result = object->get_accValue(self, &text);
  facts.value = TakeText(result, text);
  text = nullptr;
  result = object->get_accDescription(self, &text);
  facts.description = TakeText(result, text);
  VARIANT number;
  VariantInit(&number);
  result = object->get_accRole(self, &number);
  facts.role = TakeNumber(result, number);
  result = object->get_accState(self, &number);
  facts.state = TakeNumber(result, number);
  // Releases the reference the getter returned; the facts are owned strings, so they outlive the
  // object.
  object->Release();
  return facts;
}

}  // namespace

std::optional<AccessibleFacts> ReadAccessible(HWND control) {
  IAccessible* object = nullptr;
  const HRESULT got = AccessibleObjectFromWindow(
      control, OBJID_CLIENT, kIidAccessible, reinterpret_cast<void**>(&object));
  return Read(got, object);
}

// The standard proxy is made without the control's own WM_GETOBJECT answer, so it shows what
// Windows alone would report.
std::optional<AccessibleFacts> ReadStandardAccessible(HWND control) {
  IAccessible* object = nullptr;
  const HRESULT got = CreateStdAccessibleObject(
      control, OBJID_CLIENT, kIidAccessible, reinterpret_cast<void**>(&object));
  return Read(got, object);
}

std::wstring Describe(const std::optional<AccessibleFacts>& facts) {
  if (!facts) return L"(no object)";
  auto text = [](const std::optional<std::wstring>& t) {
    return t ? L"«" + *t + L"»" : std::wstring(L"none");
  };
  // Sixteen characters hold "0x", up to eight hex digits of a 32-bit long, and the terminator.
  wchar_t state[16];
  swprintf(state, 16, L"0x%lx", static_cast<unsigned long>(facts->state));
  return L"name " + text(facts->name) + L" | role " +
         std::to_wstring(facts->role) + L" | value " + text(facts->value) +
         L" | state " + state + L" | description " + text(facts->description);
}

}  // namespace coil::ui::testing
