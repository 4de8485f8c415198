/*
 * Keeps a process-wide list of every live TCustomMemoSource so that FindMemoSource can look one up
 * by ObjectName, ignoring case. The constructor adds a source to the list and the destructor
 * erases it. The read-only, object-name and overwrite-mode setters share one pattern: they open a
 * TMemoUpdate, change the field, set a flag in UpdateRoom.UpdateState and then close the update.
 * Overwrite mode is a single shared flag, so switching it through any source changes what every
 * source reports. Notification clears the active memo, the syntax parser or a notifier entry when
 * that component goes away.
 */
#include "foundation/simple_parser.h"
#include "platform/classes/library_object.h"
#include "platform/classes/path_text.h"
#include "platform/classes/text_case.h"
#include "textsource/code_templates.h"
#include "textsource/source_strings.h"
#include "textsource/text_source.h"

#include <algorithm>
#include <vector>

namespace {

// Every live source, for FindMemoSource.
std::vector<TCustomMemoSource*>& MemoSourceList()
{
    // constinit makes the holder constant-initialized, so it is in place before any dynamic
    // initialization runs.
    static constinit TLibraryObject<std::vector<TCustomMemoSource*>> list;
    return *list;
}

// One insert/overwrite mode for all sources.
bool OverwriteMode = false;

} // namespace

TCustomMemoSource::TCustomMemoSource(TComponent* AOwner)
    : TComponent(AOwner),
      InternalStrings(std::make_unique<TInternalStrings>()),
      LineStore(InternalStrings->GetStore()),
      Lines(std::make_unique<TExternalStrings>(*this)),
      SelectionStrings(std::make_unique<TSelectionStrings>(*this)),
      Notifiers(std::make_unique<TNotifierList>())
{
    CodeTemplates = std::make_unique<TMemoCodeTemplates>(this);
    // The internal store asks this source to expand tabs, so expansion follows this source's own
    // settings.
    InternalStrings->OnGetTabString = TGetTabStringEvent::Bind<&TCustomMemoSource::ExpandTabs>(this);
    // Registration comes last in the constructor, so a member that throws while being built leaves
    // nothing in the list.
    MemoSourceList().push_back(this);
}

TCustomMemoSource::~TCustomMemoSource()
{
    Destroying();
    // std::erase removes every entry equal to this, so FindMemoSource can no longer return this
    // source.
    std::erase(MemoSourceList(), this);
    ForgetDialogSource();
    // Detaching the listener and the free notification stops the parser from calling back into a
    // source that is being destroyed.
    if (ColorRoom.SyntaxParser) {
        ColorRoom.SyntaxParser->RemoveListener(TNotifierProc::Bind<&TCustomMemoSource::ParserChanged>(this));
        RemoveFreeNotification(ColorRoom.SyntaxParser);
    }
    // The views hear of it while the source is still whole.
    SendRemoveNotifications(this, Notifiers.get());
    // Once Notifiers is null, Notification skips RemoveObject for any removal that arrives after
    // this point.
    Notifiers.reset();
}

const TStoreGeneration& TCustomMemoSource::GetStoreGeneration() const
{
    return InternalStrings->GetStore().GetGeneration();
}

void TCustomMemoSource::SetLines(TStrings* Value)
{
    Lines->Assign(Value);
}

void TCustomMemoSource::SetOptions(TStringsOptions Value)
{
    // soUseTabCharacter and soSmartTab exclude each other. If tabs were off and Value turns both
    // on, the tab character wins and smart tab is dropped. If tabs were on and Value contains
    // soSmartTab, the tab character is dropped.
    const bool tabsWereOn = Options.Contains(soUseTabCharacter);
    if (Value.Contains(soUseTabCharacter) && !tabsWereOn)
        Value.Exclude(soSmartTab);
    else if (tabsWereOn && Value.Contains(soSmartTab))
        Value.Exclude(soUseTabCharacter);
    const bool beyondEndOff = Options.Contains(soBeyondFileEnd) && !Value.Contains(soBeyondFileEnd);
    Options = Value;
    if (beyondEndOff && Cursor.Line > GetLineCount() - 1)
        DocumentEnd();
}

void TCustomMemoSource::SetReadOnly(bool Value)
{
    if (Value == ReadOnly)
        return;
    TMemoUpdate update(*this, ChangeCode::ReadOnly);
    ReadOnly = Value;
    UpdateRoom.UpdateState.Include(msReadOnly);
    update.Close();
}

void TCustomMemoSource::SetBlockIndent(Integer Value)
{
    // Values outside the range are clamped to 0..MaxStop.
    BlockIndent = std::clamp(Value, 0, TTabStops::MaxStop);
}

void TCustomMemoSource::SetSpacesInTab(Integer Value)
{
    // A value outside 1..10 falls back to 8, so both 0 and 12 give 8.
    SpacesInTab = Value >= 1 && Value <= 10 ? Value : 8;
}

bool TCustomMemoSource::SetObjectName(const std::string& Value)
{
    if (Value == ObjectName)
        return true;
    // The previous name is saved before the update opens, so it is still available while the
    // rename is processed.
    OldObjectName = ObjectName;
    TMemoUpdate update(*this, ChangeCode::SetObjectName);
    ObjectName = Value;
    UpdateRoom.UpdateState.Include(msObjectName);
    update.Close();
    return true;
}

TCustomMemoSource* TCustomMemoSource::FindMemoSource(const std::string& Name)
{
    // Names compare with SameText. When names repeat, the source registered earliest is returned.
    for (TCustomMemoSource* source : MemoSourceList())
        if (SameText(source->ObjectName, Name))
            return source;
    return nullptr;
}

const std::vector<TCustomMemoSource*>& TCustomMemoSource::GetMemoSourceList()
{
    return MemoSourceList();
}

bool TCustomMemoSource::GetOverwriteMode() const
{
    return OverwriteMode;
}

void TCustomMemoSource::SetOverwriteMode(bool Value)
{
    if (Value == OverwriteMode)
        return;
    TMemoUpdate update(*this, ChangeCode::OverwriteMode);
    OverwriteMode = Value;
    UpdateRoom.UpdateState.Include(msOverwriteMode);
    update.Close();
}

void TCustomMemoSource::SelectInsertMode()
{
    SetOverwriteMode(false);
}

void TCustomMemoSource::SelectOverwriteMode()
{
    SetOverwriteMode(true);
}

void TCustomMemoSource::ToggleOverwriteMode()
{
    SetOverwriteMode(!OverwriteMode);
}

void TCustomMemoSource::GetBackupFileName(const std::string& FileName, std::string& BackupName)
{
    std::string ext = ExtractFileExt(FileName);
    const std::string stem = FileName.substr(0, FileName.size() - ext.size());
    // "unit.pas" gives ext ".pas", then ".~pas" cut to four characters gives ".~pa", so the name
    // becomes "unit.~pa". "readme" gives "readme.~". OnGetBackupName may then change BackupName.
    ext = ext.empty() ? ".~" : ("." "~" + ext.substr(1)).substr(0, 4);
    BackupName = stem + ext;
    OnGetBackupName(this, FileName, BackupName);
}

void TCustomMemoSource::Loaded()
{
    inherited::Loaded();
    TMemoUpdate update(*this, ChangeCode::Loaded);
    // After streaming in, the source is marked unmodified and the cursor goes to the origin inside
    // one update.
    SetModified(false);
    PlaceCursor({});
    update.Close();
    // The undo lists are cleared after the update closes, so none of the loading work can be
    // undone.
    ClearUndoLists();
}

void TCustomMemoSource::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    if (AComponent == ActiveMemo)
        ActiveMemo = nullptr;
    // A view that goes without unregistering must not be called again, so
    // the active one loses its handlers too.
    if (AComponent == ColorRoom.SyntaxParser)
        SetSyntaxParser(nullptr);
    else if (Notifiers)
        Notifiers->RemoveObject(AComponent);
}

void TCustomMemoSource::SetActiveMemo(TComponent* Value)
{
    ActiveMemo = Value;
    // The free notification means that destroying the active memo calls Notification, which clears
    // ActiveMemo.
    if (Value)
        FreeNotification(Value);
}

std::string TCustomMemoSource::GetVersion() const
{
    return "1.0";
}

void TCustomMemoSource::ResetPositions()
{
    TMemoUpdate update(*this, ChangeCode::ResetPositions);
    // The selection is dropped and the cursor is sent to the origin inside the same update.
    PlaceSelection(stNone, {}, {});
    PlaceCursor({});
    update.Close();
}
