// The two forms of a component stream and the conversion between them. The
// text form is written exactly as the platform writes it (CR LF, two blanks
// per level, strings split every 64 characters), so files of the original and
// files written here read back by the same rules.
#pragma once

#include <string>
#include <string_view>

class TStream;

enum TStreamOriginalFormat { sofUnknown, sofBinary, sofText };

// From the first bytes: "TPF0" is binary; text starts with a letter of
// "object", "inherited" or "inline", or with a blank.
TStreamOriginalFormat TestStreamFormat(std::string_view Head);
// Looks at the stream's next bytes and leaves its position unchanged.
TStreamOriginalFormat TestStreamFormat(TStream* Stream);

// EReadError for a damaged binary form ("Error reading Obj.Prop: ..." once
// the property is known); EParserError "<message> on line <n>" for a bad
// text. An empty text (blanks only) converts to an empty binary.
std::string ObjectBinaryToText(std::string_view Binary);
std::string ObjectTextToBinary(std::string_view Text);
// The same, answering how many input bytes the object took.
std::string ObjectBinaryToText(std::string_view Binary, size_t& Consumed);
std::string ObjectTextToBinary(std::string_view Text, size_t& Consumed);

// What the text form can write as a name: a letter or "_", then letters,
// digits and "_"; Dotted also takes names joined by ".". The binary form can
// hold any bytes, so its readers refuse what this refuses.
bool IsTextName(std::string_view Name, bool Dotted = false);
// Name, or EReadError "Identifier expected" when the text form cannot write
// it; Value, or EReadError "Invalid property value" when it is not finite.
std::string TextName(std::string Name, bool Dotted = false);
double TextFloat(double Value);

// The bytes from the stream's position to its end; the position is unchanged.
std::string StreamRest(TStream* Stream);

// From Input's position; Input is left after the object that was read.
void ObjectBinaryToText(TStream* Input, TStream* Output);
void ObjectTextToBinary(TStream* Input, TStream* Output);
