// The string lists over a text source's lines: the line store's own list,
// the Lines facade through which programs and views read and replace text,
// and the selection presented as lines.
#pragma once

#include "platform/classes/event.h"
#include "platform/classes/strings.h"
#include "textsource/line_store.h"

class TCustomMemoSource;

using TGetTabStringEvent = TEvent<void(TObject* Sender, std::string& S)>;

// The line store as a string list. Reads give the display form (tabs
// expanded by OnGetTabString) unless IgnoreTabs is set; indexes out of range
// are ignored, reads out of range give "" or nil.
class TInternalStrings : public TStrings {
    DECLARE_CLASS(TInternalStrings, TStrings)
public:
    TInternalStrings() = default;

    TLineStore& GetStore() { return Store; }
    const TLineStore& GetStore() const { return Store; }

    std::string Get(Integer Index) const override;
    // Sets the text and marks the line for parsing again.
    void Put(Integer Index, const std::string& S) override;
    TObject* GetObject(Integer Index) const override;
    void PutObject(Integer Index, TObject* AObject) override;
    Integer GetCount() const override { return Store.Count(); }
    void Insert(Integer Index, const std::string& S) override { Store.Insert(Index, S); }
    void Delete(Integer Index) override { Store.Delete(Index); }
    void Clear() override { Store.Clear(); }
    void Exchange(Integer Index1, Integer Index2) override {}
    // No final line break unless the last line is empty.
    std::string GetTextStr() const override;

    TGetTabStringEvent OnGetTabString;
    bool IgnoreTabs = false;

private:
    TLineStore Store;
};

// Sets a line store's IgnoreTabs for a scope, resetting it on every exit.
class TIgnoreTabs {
public:
    explicit TIgnoreTabs(TInternalStrings& S) : Strings(S), Was(S.IgnoreTabs) { S.IgnoreTabs = true; }
    TIgnoreTabs(const TIgnoreTabs&) = delete;
    TIgnoreTabs& operator=(const TIgnoreTabs&) = delete;
    ~TIgnoreTabs() { Strings.IgnoreTabs = Was; }

private:
    TInternalStrings& Strings;
    bool Was;
};

class TSourceStrings : public TStrings {
    DECLARE_CLASS(TSourceStrings, TStrings)
public:
    explicit TSourceStrings(TCustomMemoSource& Source) : Source(Source) {}

protected:
    TCustomMemoSource& Source;
};

// The source's Lines. Every change goes through the source in an update of
// its own and empties the undo lists: replacing text by program is not
// undoable.
class TExternalStrings : public TSourceStrings {
    DECLARE_CLASS(TExternalStrings, TSourceStrings)
public:
    using TSourceStrings::TSourceStrings;

    std::string Get(Integer Index) const override;
    void Put(Integer Index, const std::string& S) override;
    TObject* GetObject(Integer Index) const override;
    void PutObject(Integer Index, TObject* AObject) override;
    Integer GetCount() const override;
    void Insert(Integer Index, const std::string& S) override;
    void Delete(Integer Index) override;
    void Clear() override;
    void Exchange(Integer Index1, Integer Index2) override {}
    // Tabs come out as stored.
    std::string GetTextStr() const override;
    // A whole-text load: lines split at CR LF, CR or LF, NUL bytes kept.
    void SetTextStr(const std::string& Value) override;
    void Assign(TPersistent* ASource) override;
    // Reads the rest of the stream as the new text.
    void LoadFromStream(TStream* Stream);
    // The new text, taken whole.
    void LoadText(std::string Text);
    // Stored text in the source's output format.
    void SaveToStream(TStream* Stream) const;
    // The bytes SaveToStream writes.
    std::string SavedBytes() const;

protected:
    void SetUpdateState(bool Updating) override;

private:
    std::string Converted(const std::string& S) const;
    bool JoinLines(const TStrings& From, std::string& Text) const;
};

// The rest of Stream, read whole; the stream's error when it cannot be.
std::string ReadRestOfStream(TStream* Stream);

// The selection as lines: the part of each line the selection covers.
class TSelectionStrings : public TSourceStrings {
    DECLARE_CLASS(TSelectionStrings, TSourceStrings)
public:
    using TSourceStrings::TSourceStrings;

    std::string Get(Integer Index) const override;
    Integer GetCount() const override;
    void Insert(Integer Index, const std::string& S) override {}
    void Delete(Integer Index) override {}
    void Exchange(Integer Index1, Integer Index2) override {}
    // Deletes the selected text.
    void Clear() override;

    // While set, Get answers the colour bytes of the selected part (display
    // or stored form as the text would be), padded with byte 0.
    bool ReadColors = false;

    // Get's text without a copy where the line holds the selected part
    // whole (the source's GetSearchLine); a part padded past the line's
    // end is made in Buffer. Valid until the next call or the next change.
    std::string_view GetSearchLine(Integer Index, std::string& Buffer) const;

private:
    // The selected part of From, the line's text (Text) or its colours,
    // padded with Pad.
    std::string_view Selected(Integer Index, std::string_view Text, std::string_view From, char Pad,
                              std::string& Buffer) const;
};
