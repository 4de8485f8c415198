// The class library's message texts, as the platform words them. They are
// format patterns for Format() where they carry a %.
#pragma once

namespace Consts {
// SListIndexError, SListCapacityError and SListCountError each take one integer: the rejected
// index, capacity or count.
inline constexpr const char* SListIndexError = "List index out of bounds (%d)";
inline constexpr const char* SListCapacityError = "List capacity out of bounds (%d)";
inline constexpr const char* SListCountError = "List count out of bounds (%d)";
// SDuplicateString and SSortedListError have no placeholder, so they are formatted with no
// arguments.
inline constexpr const char* SDuplicateString = "String list does not allow duplicates";
inline constexpr const char* SSortedListError = "Operation not allowed on sorted list";
// Takes one string, the text that failed to convert. The single quotes around it are part of the
// pattern, so the argument should be the bare text.
inline constexpr const char* SInvalidInteger = "'%s' is not a valid integer value";
inline constexpr const char* SInvalidFloat = "'%s' is not a valid floating point value";
// Takes two %s arguments in order: the source class name first, then the target class name.
inline constexpr const char* SAssignError = "Cannot assign a %s to a %s";
// The file name is wrapped in escaped double quotes by the pattern itself. SFOpenError does the
// same.
inline constexpr const char* SFCreateError = "Cannot create file \"%s\"";
inline constexpr const char* SFOpenError = "Cannot open file \"%s\"";
// This and the other stream messages down to SSetSizeError have no placeholder.
inline constexpr const char* SReadError = "Stream read error";
inline constexpr const char* SWriteError = "Stream write error";
inline constexpr const char* SMemoryStreamError = "Out of memory while expanding memory stream";
inline constexpr const char* SUnknownSeekOrigin = "Unknown seek origin";
inline constexpr const char* SSetSizeError = "Error setting stream size";
// Takes one property name. SClassNotFound, SDuplicateName and SDuplicateClass likewise take one
// name each.
inline constexpr const char* SUnknownProperty = "Property %s does not exist";
inline constexpr const char* SClassNotFound = "Class %s not found";
inline constexpr const char* SInvalidPropertyValue = "Invalid property value";
inline constexpr const char* SDuplicateName = "A component named %s already exists";
inline constexpr const char* SIntfCastError = "Interface not supported";
inline constexpr const char* SInvalidGUID = "'%s' is not a valid GUID value";
inline constexpr const char* SNoRandomSource = "No random source for a new GUID";
inline constexpr const char* SCannotOpenClipboard = "Cannot open clipboard";
// These three messages each take one value name, shown inside single quotes.
inline constexpr const char* SRegSetDataFailed = "Failed to set data for '%s'";
inline constexpr const char* SRegGetDataFailed = "Failed to get data for '%s'";
inline constexpr const char* SInvalidRegType = "Invalid data type for '%s'";
inline constexpr const char* SIniFileWriteError = "Unable to write to %s";
inline constexpr const char* SDivByZero = "Division by zero";
inline constexpr const char* SOverflow = "Floating point overflow";
inline constexpr const char* SDuplicateClass = "A class named %s already exists";
inline constexpr const char* SReadOnlyProperty = "Property %s is read-only";
inline constexpr const char* SInvalidPropertyType = "Invalid property type: %s";
inline constexpr const char* SInvalidPropertyPath = "Invalid property path";
// Takes two type names: the type of the variant first, then the type asked for.
inline constexpr const char* SVarTypeCouldNotConvert = "Could not convert variant of type (%s) into type (%s)";
inline constexpr const char* SInvalidImage = "Invalid stream format";
// Takes four %s arguments in order. The first three are joined with nothing between them, so any
// separators must be inside the arguments themselves.
inline constexpr const char* SPropertyException = "Error reading %s%s%s: %s";
// The message text (%s) comes before the line number (%d). Passing them the other way round would
// mismatch the argument types.
inline constexpr const char* SParseError = "%s on line %d";
inline constexpr const char* SIdentifierExpected = "Identifier expected";
inline constexpr const char* SStringExpected = "String expected";
inline constexpr const char* SNumberExpected = "Number expected";
// SCharExpected puts quotes around its argument; SSymbolExpected does not.
inline constexpr const char* SCharExpected = "'%s' expected";
inline constexpr const char* SSymbolExpected = "%s expected";
inline constexpr const char* SInvalidBinary = "Invalid binary value";
inline constexpr const char* SInvalidString = "Invalid string constant";
inline constexpr const char* SNestingTooDeep = "Objects nested too deeply";
// Takes two class names: the class being read first, then the class of the object it is read into.
inline constexpr const char* SWrongRootClass = "Cannot read a %s into a %s";
// This message and every one after it to the end of the namespace have no placeholder.
inline constexpr const char* SInvalidOp = "Invalid floating point operation";
inline constexpr const char* SNoCanvasHandle = "Canvas does not allow drawing";
inline constexpr const char* SInvalidBitmap = "Bitmap image is not valid";
inline constexpr const char* SInvalidMetafile = "Metafile is not valid";
inline constexpr const char* SOutOfResources = "Out of system resources";
inline constexpr const char* SPrinting = "Printing in progress";
inline constexpr const char* SNotPrinting = "Printer is not currently printing";
inline constexpr const char* SNoDefaultPrinter = "There is no default printer currently selected";
inline constexpr const char* SPrinterIndexError = "Printer index out of range";
} // namespace Consts
