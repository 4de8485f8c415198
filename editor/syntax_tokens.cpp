/*
 * Copies syntax rule items between the collections of a block's lists. Each Assign accepts a
 * source of a compatible kind and hands any other source to a base handler. Line tokens and
 * keyword sets chain to TToken's check before copying their own fields. Block tokens copy the
 * shared fields themselves, so a plain line token can also be their source.
 */
#include "editor/syntax_tokens.h"

namespace {

// Source as an item of Dest's exact class family, or nil.
template <class T>
T* SameKind(TPersistent* Source)
{
    return Source && Source->Is<T>() ? static_cast<T*>(Source) : nullptr;
}

} // namespace

void TToken::Assign(TPersistent* Source)
{
    TToken* src = SameKind<TToken>(Source);
    // The source must be this class or a descendant. For example, a TKeywordSet rejects a
    // TLineToken source, while a TToken accepts both.
    if (!src || !src->InheritsFrom(ClassType()))
        return inherited::Assign(Source);
    FontID = src->FontID;
    UseToken = src->UseToken;
}

void TLineToken::Assign(TPersistent* Source)
{
    inherited::Assign(Source);
    LeftDelimiter = static_cast<TLineToken*>(Source)->LeftDelimiter;
}

void TBlockToken::Assign(TPersistent* Source)
{
    TLineToken* line = SameKind<TLineToken>(Source);
    // A source that is not a line token bypasses TToken's check and goes straight to the
    // collection item's handler.
    if (!line)
        return TCollectionItem::Assign(Source);
    FontID = line->FontID;
    UseToken = line->UseToken;
    LeftDelimiter = line->LeftDelimiter;
    // Only a block-token source carries a right delimiter; from a plain line token, the current
    // RightDelimiter is kept.
    if (TBlockToken* block = SameKind<TBlockToken>(Source))
        RightDelimiter = block->RightDelimiter;
}

void TKeywordSet::Assign(TPersistent* Source)
{
    inherited::Assign(Source);
    auto* src = static_cast<TKeywordSet*>(Source);
    Name = src->Name;
    Keywords = src->Keywords;
}

void TDelimiters::Assign(TPersistent* Source)
{
    TDelimiters* src = SameKind<TDelimiters>(Source);
    if (!src)
        return inherited::Assign(Source);
    LeftDelimiter = src->LeftDelimiter;
    RightDelimiter = src->RightDelimiter;
    DelimitersArePartOfBlock = src->DelimitersArePartOfBlock;
    UseToken = src->UseToken;
}
