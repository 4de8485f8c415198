// Helpers for tests of the component text form: CR LF line ends, and the
// syntax-scheme texts both the stream and the scheme tests read and expect.
#pragma once

#include <string>
#include <string_view>

// Text as the writer produces it: every LF preceded by CR.
inline std::string CrLf(std::string_view Text)
{
    std::string out;
    for (char c : Text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// A small scheme file in the canonical text form, with CR LF line ends.
inline std::string SampleSchemeText()
{
    return CrLf(R"(object TPersHolder
  P.Name = 'Sample'
  P.SyntaxBlocks = <
    item
      Name = 'Default'
      ID = 0
      FIText = 0
      FIIntNum = 4
      FIIdentifier = 0
      UseComments = True
      UseSingleLineComments = True
      UseStrings = True
      UseSingleLineStrings = True
      UseNumbers = True
      UseIdentifiers = True
      UseKeywords = True
      BlockDelimiters = <>
      SingleLineCommentDelimiters = <
        item
          FontID = 2
          LeftDelimiter = '--'
        end>
      SingleLineStringDelimiters = <
        item
          FontID = 1
          LeftDelimiter = '"'
          RightDelimiter = '"'
        end>
      KeywordSets = <
        item
          FontID = 6
          Name = 'Reserved'
          Keywords = 'begin,end,if,then'
        end>
      OtherIdentChars = '.0-9A-Z_a-z'
    end>
  P.FontTable = <
    item
      FontID = 0
      GlobalAttrID = 'Whitespace'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -13
      Font.Name = 'Courier New'
      Font.Style = []
    end
    item
      FontID = 2
      GlobalAttrID = 'Comment'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clGray
      Font.Height = -13
      Font.Name = 'Courier New'
      Font.Style = [fsItalic]
      UseDefFont = False
    end>
  P.SyntaxVersion = 3
end
)");
}

// A new scheme as written: its one block "Default" and an empty font table.
inline std::string NewSchemeText()
{
    return CrLf(R"(object TPersHolder
  P.SyntaxBlocks = <
    item
      Name = 'Default'
      ID = 0
      BlockDelimiters = <>
    end>
  P.FontTable = <>
  P.SyntaxVersion = 1
end
)");
}
