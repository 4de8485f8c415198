// The combo box the search dialogs type their texts in: its items are the
// texts entered before, newest first, kept in the registry from one run to
// the next.
#pragma once

#include "platform/classes/combo_box.h"

#include <string>

class TDCHistoryEditor : public TComboBox {
    DECLARE_CLASS(TDCHistoryEditor, TComboBox)
    DECLARE_PUBLISHED(TDCHistoryEditor)
public:
    // The registry value grew without bound; the oldest entries beyond this
    // many are dropped.
    static constexpr int MaxHistory = 100;

    using TComboBox::TComboBox;
    // Saves while the window still stands; nothing escapes.
    ~TDCHistoryEditor() override;

    const std::string& GetRegName() const { return RegName; }
    void SetRegName(const std::string& Value) { RegName = Value; }
    // "EditHistory\" and RegName, else the owner's and the own name run
    // together, else "Default".
    std::string HistoryPath() const;

    // The items from the registry, one per line (none when missing).
    virtual void LoadHistory();
    // The items into the registry; the registry's error escapes.
    virtual void SaveHistory();
    // The current text moves to (or enters at) the top; an entry equal to it
    // in any letter case goes, and an empty text enters nothing.
    virtual void AddToHistory();

    void Dispatch(TMessage& Message) override;

protected:
    void Loaded() override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void KeyPress(char& Key) override;

private:
    void DropOldest();
    // The save of window destruction: OK has saved and reported already.
    void SaveQuietly() noexcept;

    std::string RegName;
};
