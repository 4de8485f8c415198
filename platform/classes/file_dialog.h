// The open and save dialogs: a file name edit ("FileNameEdit") over the
// list of the folder's files that the current filter admits ("FileList");
// clicking a listed file takes its name. OK with an empty name keeps the
// dialog open.
#pragma once

#include "platform/classes/common_dialog.h"
#include "platform/classes/set.h"

#include <string>
#include <vector>

class TListBox;

enum TOpenOption { ofReadOnly, ofHideReadOnly };
using TOpenOptions = TSet<TOpenOption>;

// The masks of filter entry Index (1-based) of a filter such as
// "Color scheme (*.rgb)|*.RGB|All files (*.*)|*.*"; a mask list may hold
// several masks separated by ";". Empty when there is no such entry.
std::vector<std::string> FilterMasks(const std::string& Filter, int Index);
// Whether Name matches one of Masks, ignoring case ("*.RGB" admits "x.rgb").
bool MatchesAnyMask(const std::string& Name, const std::vector<std::string>& Masks);

class TOpenDialog : public TCommonDialog {
    DECLARE_CLASS(TOpenDialog, TCommonDialog)
public:
    using TCommonDialog::TCommonDialog;

    const std::string& GetFilter() const { return Filter; }
    void SetFilter(const std::string& Value) { Filter = Value; }
    int GetFilterIndex() const { return FilterIndex; }
    void SetFilterIndex(int Value) { FilterIndex = Value; }
    // Full name of the file chosen, or the starting name.
    const std::string& GetFileName() const { return FileName; }
    void SetFileName(const std::string& Value) { FileName = Value; }
    // Without the dot; added to a chosen name that has no extension.
    const std::string& GetDefaultExt() const { return DefaultExt; }
    void SetDefaultExt(const std::string& Value);
    // The folder listed; empty: the folder of FileName.
    const std::string& GetInitialDir() const { return InitialDir; }
    void SetInitialDir(const std::string& Value) { InitialDir = Value; }
    TOpenOptions GetOptions() const { return Options; }
    void SetOptions(TOpenOptions Value) { Options = Value; }

    bool Execute() override;

protected:
    virtual const char* DefaultTitle() const { return "Open"; }

private:
    std::string Folder() const;
    void FillList(TListBox* List) const;
    void ListClick(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    std::string ChosenName(const std::string& Typed) const;

    std::string Filter;
    int FilterIndex = 1;
    std::string FileName;
    std::string DefaultExt;
    std::string InitialDir;
    TOpenOptions Options;
    TForm* Running = nullptr;
};

class TSaveDialog : public TOpenDialog {
    DECLARE_CLASS(TSaveDialog, TOpenDialog)
public:
    using TOpenDialog::TOpenDialog;

protected:
    const char* DefaultTitle() const override { return "Save As"; }
};
