/*
 * Wraps a standard control's Active Accessibility object so that a screen reader hears texts given
 * by the program for its name and description, while every other question goes to the standard
 * object. GiveScreenReaderTexts subclasses the control and keeps a heap-held shared pointer to the
 * texts as the subclass data. AnswerScreenReader answers WM_GETOBJECT for the client object by
 * wrapping what CreateStdAccessibleObject returns in an AccessibleControl and handing it out
 * through LresultFromObject. Each wrapper holds its own share of the texts, so they outlive the
 * control for as long as a reader keeps an object. On WM_NCDESTROY the subclass removes itself and
 * drops its pointer.
 */
#include "ui/win32/accessible_control.h"

#include <commctrl.h>
#include <oleacc.h>
#include <windows.h>

#include <atomic>
#include <memory>
#include <new>
#include <utility>

namespace coil::ui {
namespace {

// Written out here: the import library's symbols for these were seen to
// resolve to the wrong bytes.
constexpr GUID kIidUnknown = {
    0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr GUID kIidDispatch = {
    0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr GUID kIidOleWindow = {
    0x00000114, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr GUID kIidAccessible = {
    0x618736E0,
    0x3C3D,
    0x11CF,
    {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

// SetWindowSubclass and RemoveWindowSubclass must name the same procedure and id, or the removal
// finds nothing to remove.
constexpr UINT_PTR kSubclassId = 1;

using SharedTexts = std::shared_ptr<const ScreenReaderTexts>;

// Only the object itself, asked as CHILDID_SELF in a VT_I4 variant, gets the program's texts; a
// child id such as 3, or a variant of another type, goes to the standard object.
bool IsSelf(const VARIANT& child) {
  return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The control's standard object with other texts. The screen reader may
// hold it after the control is gone; it then answers as the standard object
// does for a window that no longer exists.
class AccessibleControl final : public IAccessible, public IOleWindow {
 public:
  // Takes over the reference to `standard`.
  AccessibleControl(HWND control, IAccessible* standard, SharedTexts texts)
      : control_(control), standard_(standard), texts_(std::move(texts)) {}
  // A copy would share `standard_`, and both destructors would release the one reference.
  AccessibleControl(const AccessibleControl&) = delete;
  AccessibleControl& operator=(const AccessibleControl&) = delete;

  // IUnknown.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    // IUnknown, IDispatch and IAccessible all answer with the IAccessible base, so asking for any
    // of them gives the same IUnknown pointer, as COM identity requires; IOleWindow gets its own
    // base's pointer.
    if (out == nullptr) return E_POINTER;
    if (IsEqualGUID(iid, kIidUnknown) || IsEqualGUID(iid, kIidDispatch) ||
        IsEqualGUID(iid, kIidAccessible)) {
      *out = static_cast<IAccessible*>(this);
    } else if (IsEqualGUID(iid, kIidOleWindow)) {
      *out = static_cast<IOleWindow*>(this);
    } else {
      *out = nullptr;
      // On failure `*out` has been set to null, as COM callers expect.
      return E_NOINTERFACE;
    }
    // The caller receives a reference of its own, which its Release balances.
    AddRef();
    return S_OK;
  }
  // The count is atomic, so AddRef and Release racing on two threads lose no count.
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    // Only the last Release deletes the object; the destructor is private, so nothing else can.
    if (left == 0) delete this;
    return left;
  }

  // IDispatch: the standard object's type information, calling this one.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return standard_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale,
                                        ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names,
                                          UINT count, LCID locale,
                                          DISPID* ids) override {
    return standard_->GetIDsOfNames(iid, names, count, locale, ids);
  }
  // Type information comes from the standard object, but DispInvoke is aimed at this object, so a
  // late-bound request for accName reaches get_accName here and not the standard one.
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID locale, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result,
                                   EXCEPINFO* exception,
                                   UINT* wrong_argument) override {
    ITypeInfo* info = nullptr;
    const HRESULT got = standard_->GetTypeInfo(0, locale, &info);
    if (FAILED(got)) return got;
    const HRESULT invoked =
        DispInvoke(static_cast<IAccessible*>(this), info, id, flags, parameters,
                   result, exception, wrong_argument);
    // GetTypeInfo handed over a reference, dropped whether DispInvoke succeeded or not.
    info->Release();
    return invoked;
  }

  // IAccessible: the two texts of its own, the rest as the standard one.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // OwnText returning false, for an empty text among other cases, leaves the whole answer to the
    // standard object.
    return OwnText(child, &ScreenReaderTexts::name, name)
               ? S_OK
               : standard_->get_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child,
                                               BSTR* description) override {
    return OwnText(child, &ScreenReaderTexts::description, description)
               ? S_OK
               : standard_->get_accDescription(child, description);
  }
  // Everything else passes through unchanged, so role, state, value, location and navigation stay
  // the standard control's.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return standard_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    return standard_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child,
                                         IDispatch** object) override {
    return standard_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return standard_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return standard_->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child,
                                         VARIANT* state) override {
    return standard_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child,
                                             LONG* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child,
                                                    BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    return standard_->get_accFocus(child);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return standard_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child,
                                                 BSTR* action) override {
    return standard_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    return standard_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width,
                                        LONG* height, VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start,
                                        VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top,
                                       VARIANT* child) override {
    return standard_->accHitTest(left, top, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return standard_->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return standard_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

  // IOleWindow: how a screen reader finds the control from its object.
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
    if (window == nullptr) return E_POINTER;
    *window = control_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override {
    return E_NOTIMPL;
  }

 private:
  // Gives back the reference taken over in the constructor.
  ~AccessibleControl() { standard_->Release(); }

  // Fills `out` with the text of our own for `child`; false where the
  // standard answer stands, and where there is no memory for ours.
  bool OwnText(const VARIANT& child,
               std::function<std::wstring()> ScreenReaderTexts::*source,
               BSTR* out) const {
    // The member pointer picks the field: `&ScreenReaderTexts::name` yields `texts_->name`.
    const auto& text_of = (*texts_).*source;
    // `IsWindow` keeps an object that a reader still holds from calling the program's function
    // once the control is gone.
    if (out == nullptr || !IsSelf(child) || !text_of || !IsWindow(control_)) {
      return false;
    }
    // The function or the string may throw; nothing may escape into COM, so a throw keeps the
    // standard answer.
    try {
      const std::wstring text = text_of();
      if (text.empty()) return false;
      *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
      // SysAllocStringLen gives null when memory is short; false then lets the standard object
      // fill `*out`.
      return *out != nullptr;
    } catch (...) {
      return false;
    }
  }

  // Starts at 1: the reference ClientObject owns until it has passed the object to
  // LresultFromObject.
  std::atomic<ULONG> references_ = 1;
  HWND control_;
  IAccessible* standard_;
  SharedTexts texts_;
};

// Our object for the control, in the form WM_GETOBJECT returns; 0 where
// the standard one must do.
LRESULT ClientObject(HWND control, WPARAM wparam, const SharedTexts& texts) {
  IAccessible* standard = nullptr;
  if (FAILED(CreateStdAccessibleObject(control, OBJID_CLIENT, kIidAccessible,
                                       reinterpret_cast<void**>(&standard)))) {
    return 0;
  }
  auto* object = new (std::nothrow) AccessibleControl(control, standard, texts);
  // The wrapper was never made, so the standard reference it would have taken over is released
  // here.
  if (object == nullptr) {
    standard->Release();
    return 0;
  }
  // The screen reader gets a reference of its own.
  const LRESULT answer = LresultFromObject(kIidAccessible, wparam,
                                           static_cast<IAccessible*>(object));
  // LresultFromObject took its own reference for the reader; once ours is dropped, the object
  // lives just as long as the reader holds it.
  object->Release();
  // A negative result is an error HRESULT; 0 tells the caller to let DefSubclassProc answer with
  // the standard object.
  return answer > 0 ? answer : 0;
}

LRESULT CALLBACK AnswerScreenReader(HWND control, UINT message, WPARAM wparam,
                                    LPARAM lparam, UINT_PTR, DWORD_PTR data) {
  // The SharedTexts pointer that GiveScreenReaderTexts stored as the subclass data.
  auto* texts = reinterpret_cast<SharedTexts*>(data);
  // The object id is read from the low 32 bits of lparam as a signed LONG, so a negative id such
  // as OBJID_CLIENT matches whatever the upper bits hold.
  if (message == WM_GETOBJECT &&
      static_cast<LONG>(static_cast<DWORD>(lparam)) == OBJID_CLIENT) {
    try {
      if (const LRESULT answer = ClientObject(control, wparam, *texts)) {
        return answer;
      }
    } catch (...) {
      // No memory for our object: the standard one answers.
    }
  } else if (message == WM_NCDESTROY) {
    // Only this window's pointer is deleted; wrappers still held by a reader keep their own
    // shares, so the texts last until the last of them is released.
    RemoveWindowSubclass(control, AnswerScreenReader, kSubclassId);
    delete texts;
  }
  // Every message, including a WM_GETOBJECT that got no object of ours, still reaches the
  // control's own procedure.
  return DefSubclassProc(control, message, wparam, lparam);
}

}  // namespace

bool GiveScreenReaderTexts(HWND control, ScreenReaderTexts texts) {
  // The shared_ptr itself is put on the heap, because subclass data is a single DWORD_PTR.
  auto* shared = new (std::nothrow)
      SharedTexts(std::make_shared<const ScreenReaderTexts>(std::move(texts)));
  if (shared == nullptr) return false;
  if (!SetWindowSubclass(control, AnswerScreenReader, kSubclassId,
                         reinterpret_cast<DWORD_PTR>(shared))) {
    // Nothing was subclassed, so no WM_NCDESTROY will free it; on success AnswerScreenReader owns
    // it until then.
    delete shared;
    return false;
  }
  return true;
}

void AnnounceNameChange(HWND control) {
  // Reported for the client object itself, so readers ask for the name again and get what the
  // texts give now.
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace coil::ui
