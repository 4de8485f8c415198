// The reserved-word index of the table-driven parser: a sorted, case-blind
// word list and 256 hash buckets over it, so a lookup compares a few words.
#include "foundation/dc_parser.h"

#include "platform/classes/string_list.h"
#include "platform/classes/text_case.h"
#include "platform/classes/text_utils.h"

#include <algorithm>

unsigned char ReservedWordHash(std::string_view Word)
{
    // The hash starts from the length minus 1 and mixes in each character after folding.
    unsigned h = static_cast<unsigned>(Word.size()) - 1;
    for (char c : Word) {
        unsigned char u = static_cast<unsigned char>(c);
        // Only 'a' to 'z' are folded to upper case; other bytes are hashed as they are.
        if (u >= 'a' && u <= 'z')
            u = static_cast<unsigned char>(u - 'a' + 'A');
        h = (h ^ u) * 2;
    }
    // The shift drops the last doubling, and the mask keeps the result within the 256 buckets.
    return static_cast<unsigned char>((h >> 1) & 255);
}

void TCustomDCParser::ReservedWordsChange(TObject* Sender)
{
    ResWordsChanged();
    // Listeners are told only after the index has been rebuilt.
    GetListeners()->Notify(this, 0, 0);
}

void TCustomDCParser::ResWordsChanged()
{
    const TComponentState state = GetComponentState();
    // The index is not built during loading; Loaded rebuilds it once reading is done.
    if (state.Contains(csLoading) || state.Contains(csReading))
        return;
    WordList->Clear();
    // Words are trimmed and empty ones dropped, and the sorted list ignores duplicates.
    for (Integer i = ReservedWords->GetCount() - 1; i >= 0; --i) {
        std::string word = Trim(ReservedWords->Get(i));
        if (!word.empty())
            WordList->Add(word);
    }
    for (auto& bucket : Buckets)
        bucket.clear();
    // Each bucket is kept sorted case-blind, and its Index is the word's position in WordList.
    for (Integer i = WordList->GetCount() - 1; i >= 0; --i) {
        std::string word = WordList->Get(i);
        auto& bucket = Buckets[ReservedWordHash(word)];
        auto at = std::lower_bound(bucket.begin(), bucket.end(), word, [](const TBucketWord& item, const std::string& w) {
            return AnsiCompareText(item.Word, w) < 0;
        });
        bucket.insert(at, TBucketWord{std::move(word), i});
    }
}

Integer TCustomDCParser::FindReservedWord(std::string_view Word) const
{
    if (Word.empty())
        return -1;
    const auto& bucket = Buckets[ReservedWordHash(Word)];
    // Words in the text mostly have the list's spelling: compare bytes first.
    for (const TBucketWord& item : bucket)
        if (item.Word.size() == Word.size() && std::equal(Word.begin(), Word.end(), item.Word.begin()))
            return item.Index;
    // The second pass compares case-blind, so "BEGIN" in the text finds "begin" in the list; both
    // spellings hash to the same bucket.
    for (const TBucketWord& item : bucket)
        if (item.Word.size() == Word.size() && AnsiSameText(item.Word, Word))
            return item.Index;
    return -1;
}
