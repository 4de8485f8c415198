// Code templates: named snippets of a text source that the editor control
// expands from the word before the caret and that the program keeps per
// language in template files (component text).
#pragma once

#include "foundation/named_items.h"
#include "platform/classes/typinfo.h"

#include <memory>
#include <string>

class TStringList;
class TStrings;

class TMemoCodeTemplate : public TDCNamedItem {
    DECLARE_CLASS(TMemoCodeTemplate, TDCNamedItem)
    DECLARE_PUBLISHED(TMemoCodeTemplate)
public:
    explicit TMemoCodeTemplate(TCollection* Collection);
    ~TMemoCodeTemplate() override;

    const std::string& GetDescription() const { return Description; }
    void SetDescription(const std::string& Value) { Description = Value; }
    // The snippet's lines; the first "|" marks where the caret goes.
    TStrings* GetCode() const;
    void SetCode(TStrings* Value);

private:
    std::string Description;
    std::unique_ptr<TStringList> Code;
};

class TMemoCodeTemplates : public TDCNamedItems {
    DECLARE_CLASS(TMemoCodeTemplates, TDCNamedItems)
public:
    explicit TMemoCodeTemplates(TComponent* AOwner);

    // Template files are component text.
    Byte GetDefaultFormat() const override { return 1; }
    TMemoCodeTemplate* GetItem(Integer Index) const
    {
        return static_cast<TMemoCodeTemplate*>(TCollection::GetItem(Index));
    }
    TMemoCodeTemplate* Add() { return static_cast<TMemoCodeTemplate*>(TCollection::Add()); }

    // Fills List with "Description|~Name~" entries, each with its template's
    // index as the object, for the pick list of an expansion. Names compare
    // ignoring ASCII case. An empty Prefix lists every template; otherwise the
    // first template whose name starts with Prefix decides: a name equal to
    // Prefix is listed alone and the answer is 0, any other lists every
    // template starting with Prefix; when none starts with it all are listed.
    // The answer is -1 unless the selection was that one exact name.
    Integer GetTemplateList(TStrings* List, const std::string& Prefix) const;

    // A file that does not read leaves the templates as they were; the
    // error's message then names the file before the reader's own words.
    void LoadFromFile(const std::string& FileName);
};

// The template index a GetTemplateList entry carries as its object.
Integer TemplateIndexOf(TStrings* List, Integer Entry);
