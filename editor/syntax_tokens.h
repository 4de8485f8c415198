// The items of a syntax block's rule lists: comment and string delimiters,
// number and identifier affixes, keyword sets and the delimiter pairs that
// open and close a block. Each one can be switched off (UseToken) without
// being deleted; compilation then leaves it out.
#pragma once

#include "platform/classes/collection.h"
#include "platform/classes/typinfo.h"

#include <string>

// A collection whose items are all of class T, read back as T.
template <class T>
class TItemsOf : public TCollection {
public:
    TItemsOf() : TCollection(T::StaticClass()) {}
    T* GetItem(Integer Index) const { return static_cast<T*>(TCollection::GetItem(Index)); }
    T* Add() { return static_cast<T*>(TCollection::Add()); }
};

class TToken : public TCollectionItem {
    DECLARE_CLASS(TToken, TCollectionItem)
    DECLARE_PUBLISHED(TToken)
public:
    using TCollectionItem::TCollectionItem;
    // From an item of the same class (or a descendant); else an error.
    void Assign(TPersistent* Source) override;

    Integer FontID = -1;
    bool UseToken = true;
};

class TLineToken : public TToken {
    DECLARE_CLASS(TLineToken, TToken)
    DECLARE_PUBLISHED(TLineToken)
public:
    using TToken::TToken;
    void Assign(TPersistent* Source) override;

    std::string LeftDelimiter;
};

// A token with a closing text: strings, multi-line comments, affix pairs.
class TBlockToken : public TLineToken {
    DECLARE_CLASS(TBlockToken, TLineToken)
    DECLARE_PUBLISHED(TBlockToken)
public:
    using TLineToken::TLineToken;
    // A plain line token is accepted too; only its own part is copied.
    void Assign(TPersistent* Source) override;

    std::string RightDelimiter;
};

class TKeywordSet : public TToken {
    DECLARE_CLASS(TKeywordSet, TToken)
    DECLARE_PUBLISHED(TKeywordSet)
public:
    using TToken::TToken;
    void Assign(TPersistent* Source) override;

    std::string Name;
    // Comma text: items separated by commas or blanks; a double-quoted item
    // may hold either.
    std::string Keywords;
};

// A pair that opens and closes a child block inside its parent.
class TDelimiters : public TCollectionItem {
    DECLARE_CLASS(TDelimiters, TCollectionItem)
    DECLARE_PUBLISHED(TDelimiters)
public:
    using TCollectionItem::TCollectionItem;
    void Assign(TPersistent* Source) override;

    std::string LeftDelimiter;
    std::string RightDelimiter;
    // The pair is coloured by the child block rather than the parent.
    bool DelimitersArePartOfBlock = false;
    bool UseToken = true;
};

class TLineTokenList : public TItemsOf<TLineToken> {
    DECLARE_CLASS(TLineTokenList, TItemsOf<TLineToken>)
};
class TBlockTokenList : public TItemsOf<TBlockToken> {
    DECLARE_CLASS(TBlockTokenList, TItemsOf<TBlockToken>)
};
class TKeywordSetList : public TItemsOf<TKeywordSet> {
    DECLARE_CLASS(TKeywordSetList, TItemsOf<TKeywordSet>)
};
class TDelimitersList : public TItemsOf<TDelimiters> {
    DECLARE_CLASS(TDelimitersList, TItemsOf<TDelimiters>)
};
