// The three case rules of the system's 8-bit Windows-1252 text. None of them
// depends on the process locale.
//  - ASCII folding (UpperCase, CompareText, SameText): names, keys, parameters.
//  - Windows-1252 "locale" case (AnsiUpperCase, AnsiLowerCase): user text.
//  - The list comparator (AnsiCompareText, AnsiSameText): byte order after the
//    Windows-1252 upper-case map; one comparator for Sort, Find and IndexOf.
#pragma once

#include <string>
#include <string_view>

char UpCaseAscii(char C);
char LowCaseAscii(char C);
std::string UpperCase(std::string_view S);
std::string LowerCase(std::string_view S);
// <0, 0, >0 in the order of the ASCII-folded bytes.
int CompareText(std::string_view A, std::string_view B);
bool SameText(std::string_view A, std::string_view B);
// Case-sensitive byte order.
int CompareStr(std::string_view A, std::string_view B);

unsigned char AnsiUpperChar(unsigned char C);
unsigned char AnsiLowerChar(unsigned char C);
// True when the Windows-1252 upper case of C differs from C.
bool AnsiIsLowerLetter(unsigned char C);
bool AnsiIsUpperLetter(unsigned char C);
std::string AnsiUpperCase(std::string_view S);
std::string AnsiLowerCase(std::string_view S);
int AnsiCompareText(std::string_view A, std::string_view B);
bool AnsiSameText(std::string_view A, std::string_view B);
// True when Text begins with SubText under the list comparator.
bool AnsiStartsText(std::string_view SubText, std::string_view Text);
int AnsiCompareStr(std::string_view A, std::string_view B);
bool AnsiSameStr(std::string_view A, std::string_view B);
