/*
 * Builds 256-bit character sets and their set algebra: + is union, * intersection and -
 * difference, each done on whole bitsets.
 */
#include "platform/classes/char_set.h"

TSysCharSet::TSysCharSet(std::string_view Chars)
{
    for (char c : Chars)
        Include(static_cast<unsigned char>(c));
}

TSysCharSet TSysCharSet::Range(unsigned char First, unsigned char Last)
{
    TSysCharSet s;
    // The counter is unsigned, not unsigned char, so a Last of 255 still ends the loop; a First
    // above Last gives an empty set.
    for (unsigned c = First; c <= Last; ++c)
        s.Include(static_cast<unsigned char>(c));
    return s;
}

TSysCharSet operator+(const TSysCharSet& a, const TSysCharSet& b)
{
    TSysCharSet s;
    s.bits = a.bits | b.bits;
    return s;
}

TSysCharSet operator*(const TSysCharSet& a, const TSysCharSet& b)
{
    TSysCharSet s;
    s.bits = a.bits & b.bits;
    return s;
}

TSysCharSet operator-(const TSysCharSet& a, const TSysCharSet& b)
{
    TSysCharSet s;
    s.bits = a.bits & ~b.bits;
    return s;
}
