// The windowed, self-painting control base of the editor component that
// owns a key list and dispatches key-down messages through it. The list is
// filled by the keyboard mapping named by KeyMapping (registered for the
// control's class or an ancestor), or by InitDefaultKeyMapping when that
// name is unknown.
#pragma once

#include "foundation/key_list.h"
#include "foundation/keyboard_registry.h"
#include "platform/classes/custom_control.h"

#include <memory>
#include <string>

// The mapping every control starts with.
inline constexpr const char* SDefaultKeyMapping = "Default";

class TDCCustomControl : public TCustomControl {
    DECLARE_CLASS(TDCCustomControl, TCustomControl)
public:
    explicit TDCCustomControl(TComponent* AOwner);
    ~TDCCustomControl() override;
    // Chooses the "Default" mapping once the most derived class is complete,
    // so the lookup sees the real class and InitDefaultKeyMapping its
    // override. Controls are therefore made through NewObject or a class
    // reference, as forms are.
    void AfterConstruction() override;

    bool GetWantTabs() const { return WantTabs; }
    void SetWantTabs(bool Value) { WantTabs = Value; }
    bool GetWantReturns() const { return WantReturns; }
    void SetWantReturns(bool Value) { WantReturns = Value; }
    bool GetOemConvert() const { return OemConvert; }
    void SetOemConvert(bool Value) { OemConvert = Value; }

    const std::string& GetKeyMapping() const { return KeyMapping; }
    // A new name (compared with case) is looked up for the control's class
    // and the key list refilled; the current name changes nothing.
    void SetKeyMapping(const std::string& Value);

    // Mapping procedures fill this list.
    TKeyList* GetKeyList() const { return KeyList.get(); }
    // The pending key sequence's state; 0 when none is pending.
    Cardinal GetKeySequenceState() const { return KeySequenceState; }
    void SetKeySequenceState(Cardinal Value) { KeySequenceState = Value; }

    // Empties the key list and fills it again through the current mapping.
    virtual void ResetKeyMapping();
    // Fills the key list with the control's built-in bindings.
    virtual void InitDefaultKeyMapping() = 0;
    // True when the control used the typed character.
    virtual bool ProcessChar(char Ch) { return false; }

    void Dispatch(TMessage& Message) override;

protected:
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyPress(char& Key) override;

private:
    void WMGetDlgCode(TMessage& Message);
    void CNKeyDown(TMessage& Message);
    void CNSysKeyDown(TMessage& Message);
    // KeyDown with the current shift state; true when it took the key.
    bool KeyDownFirst(TMessage& Message);
    bool Designing() const { return GetComponentState().Contains(csDesigning); }

    bool WantTabs = false;
    bool WantReturns = true;
    TKeyboardInitProc* KeyboardInitProc = nullptr;
    std::string KeyMapping;
    Cardinal KeySequenceState = 0;
    std::unique_ptr<TKeyList> KeyList;
    bool OemConvert = false;
};
