// The two scheme routines of the language unit: the empty scheme that
// stands for a document without a language, and the clean-up the scheme
// editor runs before it hands a scheme back.
#pragma once

#include <memory>

class TSyntaxScheme;

// One block without a name whose seven font indexes are -1, and no
// attributes: the scheme of a document without a language and the start of
// every scheme that is loaded or made.
std::unique_ptr<TSyntaxScheme> NewSyntaxScheme();

// On the first block, turns off the switches whose lists or settings are
// empty and drops the font indexes of what is off. Then the font table keeps
// only the first entry of each FontID from 0 to 255 that some block uses
// (its font indexes, and the tokens of its switched-on comment, string,
// number and keyword lists; tokens of lists that are off lose their FontID).
void TidySyntaxScheme(TSyntaxScheme& Scheme);
