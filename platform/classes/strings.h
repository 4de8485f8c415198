// The abstract list of strings with an object per string. Subclasses keep
// the lines (a string list, a text source's lines, an edit's items) and
// override the primitives; everything else is built on those.
#pragma once

#include "platform/classes/persistent.h"
#include "platform/system/cleanup_on_throw.h"

#include <string>

class TFiler;
class TReader;
class TStream;
class TWriter;

class TStrings : public TPersistent {
    DECLARE_CLASS(TStrings, TPersistent)
public:
    // Strings[] and Objects[]. Index errors raise EListError.
    virtual std::string Get(Integer Index) const = 0;
    // By default Delete, then InsertObject with the old object.
    virtual void Put(Integer Index, const std::string& S);
    // Lists without objects answer nullptr and ignore PutObject.
    virtual TObject* GetObject(Integer Index) const { return nullptr; }
    virtual void PutObject(Integer Index, TObject* AObject) {}
    virtual Integer GetCount() const = 0;

    virtual void Insert(Integer Index, const std::string& S) = 0;
    virtual void InsertObject(Integer Index, const std::string& S, TObject* AObject);
    virtual void Delete(Integer Index) = 0;
    virtual void Clear() = 0;
    virtual void Exchange(Integer Index1, Integer Index2);
    // Insert(Count) here; a sorted list puts the string in its place. Both
    // answer the new string's index.
    virtual Integer Add(const std::string& S);
    virtual Integer AddObject(const std::string& S, TObject* AObject);
    void AddStrings(const TStrings* Strings);
    void Move(Integer CurIndex, Integer NewIndex);

    // The first string equal under the list comparator (AnsiCompareText), -1
    // when none.
    virtual Integer IndexOf(const std::string& S) const;
    // Same count and the same strings, byte for byte.
    bool Equals(const TStrings* Strings) const;

    // Clear, then one AddObject per line of a TStrings source, in one update.
    void Assign(TPersistent* Source) override;

    // Nested brackets; SetUpdateState sees only the outermost ones.
    void BeginUpdate();
    void EndUpdate();

    // Text: every line followed by CR LF, the last one too. Setting it splits
    // at CR LF, CR or LF (LF CR is two breaks), keeps NUL bytes and adds no
    // empty line for a final break.
    virtual std::string GetTextStr() const;
    virtual void SetTextStr(const std::string& Value);
    std::string GetText() const { return GetTextStr(); }
    void SetText(const std::string& Value) { SetTextStr(Value); }

    // Comma text: items separated by the delimiter or by blanks and control
    // characters; QuoteChar groups an item and doubles inside it. An item
    // holding any of those is written quoted.
    std::string GetCommaText() const;
    void SetCommaText(const std::string& Value);
    std::string GetDelimitedText() const;
    void SetDelimitedText(const std::string& Value);
    char GetDelimiter() const { return Delimiter; }
    void SetDelimiter(char Value) { Delimiter = Value; }
    char GetQuoteChar() const { return QuoteChar; }
    void SetQuoteChar(char Value) { QuoteChar = Value; }

    // "name=value" lines; names are compared ignoring ASCII letter case.
    std::string GetName(Integer Index) const;
    Integer IndexOfName(const std::string& Name) const;
    std::string GetValue(const std::string& Name) const;
    // An empty value deletes the line; a new name is appended.
    void SetValue(const std::string& Name, const std::string& Value);
    std::string GetValueFromIndex(Integer Index) const;
    void SetValueFromIndex(Integer Index, const std::string& Value);

    // Size - Position bytes as one text.
    void LoadFromStream(TStream* Stream);
    void SaveToStream(TStream* Stream) const;
    void LoadFromFile(const std::string& FileName);
    // Written through a temporary file renamed over the target, CR LF ends.
    void SaveToFile(const std::string& FileName) const;

protected:
    // Called with true when the first BeginUpdate opens, false when the last
    // EndUpdate closes.
    virtual void SetUpdateState(bool Updating) {}
    Integer GetUpdateCount() const { return UpdateCount; }

    // Runs Body inside BeginUpdate/EndUpdate; the bracket closes on an
    // exception too.
    template <class Body>
    void Updating(Body&& body)
    {
        BeginUpdate();
        {
            const TCleanupOnThrow end([this] { EndUpdate(); });
            body();
        }
        EndUpdate();
    }

    // Streams the lines as "Strings", a list of strings, when there are any.
    void DefineProperties(TFiler* Filer) override;

private:
    void ReadData(TReader* Reader);
    void WriteData(TWriter* Writer);
    std::string QuotedItems(char Separator, char Quote) const;
    void SplitItems(const std::string& Value, char Separator, char Quote);

    Integer UpdateCount = 0;
    char Delimiter = ',';
    char QuoteChar = '"';
};
