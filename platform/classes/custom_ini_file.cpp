/*
 * Integer values pass through the string reader and writer, so any descendant that stores strings
 * stores integers as their decimal text as well.
 */
#include "platform/classes/custom_ini_file.h"

#include "platform/classes/int_scan.h"
#include "platform/classes/text_utils.h"

Integer TCustomIniFile::ReadInteger(const std::string& Section, const std::string& Ident, Integer Default)
{
    return StrToIntDef(ReadString(Section, Ident, ""), Default);
}

void TCustomIniFile::WriteInteger(const std::string& Section, const std::string& Ident, Integer Value)
{
    WriteString(Section, Ident, IntToStr(Value));
}
