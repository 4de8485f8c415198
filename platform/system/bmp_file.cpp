// BMP files: reading the uncompressed and the run-length encoded forms,
// writing 24-bit colour and 1-bit monochrome.
#include "platform/system/bitmaps.h"

#include "platform/system/gdi_table.h"

#include <algorithm>

namespace {

// The 14-byte file header comes first; the info header, whose first field is its own size, begins
// right after it.
constexpr std::size_t FileHeaderSize = 14;
// A cap of 2^26 pixels on width times height, which bounds what a file can make the reader
// allocate.
constexpr long long MaxPixels = 1LL << 26;
constexpr std::uint32_t BI_RLE8 = 1;
constexpr std::uint32_t BI_RLE4 = 2;

// BMP fields are little-endian.
std::uint32_t U16(std::span<const std::uint8_t> D, std::size_t At)
{
    return D[At] | (D[At + 1] << 8);
}

std::uint32_t U32(std::span<const std::uint8_t> D, std::size_t At)
{
    return U16(D, At) | (U16(D, At + 2) << 16);
}

void Put16(std::vector<std::uint8_t>& D, std::uint32_t V)
{
    D.push_back(static_cast<std::uint8_t>(V));
    D.push_back(static_cast<std::uint8_t>(V >> 8));
}

void Put32(std::vector<std::uint8_t>& D, std::uint32_t V)
{
    Put16(D, V & 0xFFFF);
    Put16(D, V >> 16);
}

struct Header {
    int Width = 0;
    int Height = 0; // negative: top-down
    int Bits = 0;
    std::uint32_t Compression = 0;
    std::size_t PaletteAt = 0;
    // Palette entries take 4 bytes after an info header of 40 bytes or more, and 3 after the
    // 12-byte core header.
    std::size_t PaletteEntrySize = 4;
    std::size_t PaletteCount = 0;
    std::size_t PixelsAt = 0;
};

// Empty when the headers are sound, else the reason.
std::string ReadHeader(std::span<const std::uint8_t> D, Header& H)
{
    // At least the file header and a 12-byte core header must be present before any field is read.
    if (D.size() < FileHeaderSize + 12 || D[0] != 'B' || D[1] != 'M')
        return "not a BMP file";
    const std::uint32_t infoSize = U32(D, FileHeaderSize);
    if (infoSize < 12 || D.size() < FileHeaderSize + infoSize)
        return "truncated BMP header";
    H.PixelsAt = U32(D, 10);
    // The 12-byte core header has 16-bit fields; the height is read as signed so that a negative
    // value still means top-down.
    if (infoSize == 12) {
        H.Width = static_cast<int>(U16(D, 18));
        H.Height = static_cast<std::int16_t>(U16(D, 20));
        H.Bits = static_cast<int>(U16(D, 24));
        H.PaletteEntrySize = 3;
    } else if (infoSize >= 40) {
        H.Width = static_cast<std::int32_t>(U32(D, 18));
        H.Height = static_cast<std::int32_t>(U32(D, 22));
        H.Bits = static_cast<int>(U16(D, 28));
        H.Compression = U32(D, 30);
        H.PaletteCount = U32(D, 46);
    } else {
        return "unknown BMP header size";
    }
    H.PaletteAt = FileHeaderSize + infoSize;
    if (H.Bits != 1 && H.Bits != 4 && H.Bits != 8 && H.Bits != 24 && H.Bits != 32)
        return "unsupported bits per pixel";
    // Run-length encoding is accepted only as RLE8 with 8 bits or RLE4 with 4 bits.
    const bool rle = (H.Compression == BI_RLE8 && H.Bits == 8) || (H.Compression == BI_RLE4 && H.Bits == 4);
    if (H.Compression != 0 && !rle)
        return "compressed BMP files are not supported";
    if (rle && H.Height < 0)
        return "a run-length encoded BMP file cannot be top-down";
    // INT32_MIN is rejected because its absolute value overflows int. The cap admits 8192 by 8192
    // exactly but not 8193 by 8192.
    if (H.Width <= 0 || H.Height == 0 || H.Height == INT32_MIN ||
        static_cast<long long>(H.Width) * std::abs(static_cast<long long>(H.Height)) > MaxPixels)
        return "bad BMP dimensions";
    // A palette count of 0, or one above what the depth can index, becomes the full 2^Bits; for 8
    // bits with 0 that is 256 entries.
    if (H.Bits <= 8 && (H.PaletteCount == 0 || H.PaletteCount > (1u << H.Bits)))
        H.PaletteCount = std::size_t{1} << H.Bits;
    if (H.Bits <= 8 && H.PaletteAt + H.PaletteCount * H.PaletteEntrySize > D.size())
        return "truncated BMP palette";
    // Rows are padded to whole 32-bit words: 10 pixels at 24 bits is 240 bits, and (240 + 31) / 32
    // * 4 gives 32 bytes.
    const std::size_t stride = (static_cast<std::size_t>(H.Width) * H.Bits + 31) / 32 * 4;
    // PixelsAt is checked first so that D.size() - PixelsAt cannot wrap. Run-length data has no
    // fixed size, so its reader checks each byte it reads instead.
    if (H.PixelsAt > D.size() || (!rle && stride * std::abs(H.Height) > D.size() - H.PixelsAt))
        return "truncated BMP pixels";
    return {};
}

std::uint32_t Entry(std::span<const std::uint8_t> D, const Header& H, std::size_t Index)
{
    const std::size_t at = H.PaletteAt + Index * H.PaletteEntrySize;
    // Entries are stored blue, green, red; this assembles 0x00RRGGBB.
    return (D[at + 2] << 16) | (D[at + 1] << 8) | D[at];
}

// Decodes the runs of an RLE8 or RLE4 file into palette colours, bottom row
// first. Every run is checked against the row and the rows left before a
// pixel is written; pixels the runs skip keep palette entry 0. Empty when
// the data ends the bitmap soundly, else the reason.
class TRleReader {
public:
    TRleReader(std::span<const std::uint8_t> D, const Header& H, std::vector<std::uint32_t>& Out)
        : D(D), H(H), Out(Out), Rows(H.Height), At(H.PixelsAt)
    {
    }

    std::string Read()
    {
        // Rows equals Height here, which ReadHeader has made positive for run-length files.
        Out.assign(static_cast<std::size_t>(H.Width) * Rows, Entry(D, H, 0));
        for (;;) {
            // Data that simply ends counts as sound only once end-of-line codes have passed every
            // row.
            if (At + 2 > D.size())
                return Y >= Rows ? std::string() : "truncated RLE data";
            // A non-zero count is an encoded run of value. Count 0 is an escape: value 0 ends a
            // line, 1 ends the bitmap, 2 starts a delta, and larger values start an absolute span
            // of that many pixels.
            const unsigned count = D[At], value = D[At + 1];
            At += 2;
            std::string error;
            if (count > 0)
                error = Run(count, value);
            else if (value == 0)
                error = NextLine();
            else if (value == 1)
                return {};
            else if (value == 2)
                error = Delta();
            else
                error = Absolute(value);
            if (!error.empty())
                return error;
        }
    }

private:
    bool Four() const { return H.Compression == BI_RLE4; }

    std::string Room(unsigned Pixels) const
    {
        if (Y >= Rows)
            return "RLE data past the end of the bitmap";
        if (X + Pixels > static_cast<unsigned>(H.Width))
            return "RLE run past the end of a row";
        return {};
    }

    std::string Put(unsigned Index)
    {
        if (Index >= H.PaletteCount)
            return "BMP palette index out of range";
        // Y counts file rows from the bottom, so it lands in output row Rows - 1 - Y and Out is
        // top row first.
        Out[static_cast<std::size_t>(Rows - 1 - Y) * H.Width + X++] = Entry(D, H, Index);
        return {};
    }

    // Index I of a run or absolute span: RLE4 alternates the high and low
    // nibble of its byte.
    static unsigned Nibble(unsigned Byte, unsigned I) { return I % 2 == 0 ? Byte >> 4 : Byte & 0x0F; }

    std::string Run(unsigned Count, unsigned Value)
    {
        if (std::string e = Room(Count); !e.empty())
            return e;
        for (unsigned i = 0; i < Count; ++i)
            if (std::string e = Put(Four() ? Nibble(Value, i) : Value); !e.empty())
                return e;
        return {};
    }

    std::string Absolute(unsigned Count)
    {
        // RLE4 packs two pixels per byte: an absolute span of 5 pixels takes 3 bytes.
        const std::size_t bytes = Four() ? (Count + 1) / 2 : Count;
        if (At + bytes > D.size())
            return "truncated RLE data";
        if (std::string e = Room(Count); !e.empty())
            return e;
        for (unsigned i = 0; i < Count; ++i) {
            const unsigned index = Four() ? Nibble(D[At + i / 2], i) : D[At + i];
            if (std::string e = Put(index); !e.empty())
                return e;
        }
        // With 3 data bytes the reader advances 4, skipping the padding byte.
        At += bytes + bytes % 2; // spans end on a 16-bit boundary
        return {};
    }

    std::string NextLine()
    {
        // Y may reach Rows after the last row, but then Room rejects any further pixel.
        if (Y >= Rows)
            return "RLE data past the end of the bitmap";
        ++Y;
        X = 0;
        return {};
    }

    std::string Delta()
    {
        if (At + 2 > D.size())
            return "truncated RLE data";
        const unsigned dx = D[At], dy = D[At + 1];
        At += 2;
        // A delta must keep Y below Rows; X may land exactly at the row's end.
        if (Y + dy >= static_cast<unsigned>(Rows) || X + dx > static_cast<unsigned>(H.Width))
            return "RLE delta past the end of the bitmap";
        X += dx;
        Y += static_cast<int>(dy);
        return {};
    }

    std::span<const std::uint8_t> D;
    const Header& H;
    std::vector<std::uint32_t>& Out;
    int Rows;
    std::size_t At;
    unsigned X = 0;
    int Y = 0; // file rows from the bottom
};

// Empty when every pixel was read, else the reason.
std::string ReadPixels(std::span<const std::uint8_t> D, const Header& H, std::vector<std::uint32_t>& Out)
{
    if (H.Compression != 0)
        return TRleReader(D, H, Out).Read();
    // A positive height stores rows bottom-up, so output row y reads file row rows - 1 - y.
    const int rows = std::abs(H.Height);
    const std::size_t stride = (static_cast<std::size_t>(H.Width) * H.Bits + 31) / 32 * 4;
    Out.resize(static_cast<std::size_t>(H.Width) * rows);
    for (int y = 0; y < rows; ++y) {
        const std::size_t row = H.PixelsAt + stride * static_cast<std::size_t>(H.Height > 0 ? rows - 1 - y : y);
        for (int x = 0; x < H.Width; ++x) {
            std::uint32_t p;
            if (H.Bits >= 24) {
                // At 32 bits only the first three bytes of each pixel are read; the fourth is
                // ignored.
                const std::size_t at = row + static_cast<std::size_t>(x) * (H.Bits / 8);
                p = (D[at + 2] << 16) | (D[at + 1] << 8) | D[at];
            } else {
                const std::size_t bit = static_cast<std::size_t>(x) * H.Bits;
                // Smaller pixels are packed from the high bit down: at 4 bits, x = 1 starts at bit
                // 4, so the shift is 8 - 4 - 4 = 0 and the mask takes the low nibble.
                const unsigned index = (D[row + bit / 8] >> (8 - H.Bits - bit % 8)) & ((1u << H.Bits) - 1);
                if (index >= H.PaletteCount)
                    return "BMP palette index out of range";
                p = Entry(D, H, index);
            }
            Out[static_cast<std::size_t>(y) * H.Width + x] = p;
        }
    }
    return {};
}

} // namespace

HBITMAP ReadBmp(std::span<const std::uint8_t> Data, std::string& Error) noexcept
{
    try {
        Header h;
        Error = ReadHeader(Data, h);
        std::vector<std::uint32_t> pixels;
        if (Error.empty())
            Error = ReadPixels(Data, h, pixels);
        if (!Error.empty())
            return 0;
        // Every file, palette-based or not, becomes a 32-bit colour bitmap.
        return CreateBitmap(h.Width, std::abs(h.Height), 1, 32, pixels.data());
    } catch (...) {
        // Any exception while reading is reported as out of memory.
        Error = "out of memory";
        return 0;
    }
}

bool WriteBmp(HBITMAP Bitmap, std::vector<std::uint8_t>& Data) noexcept
{
    const auto* b = pfsys::FindValue<std::shared_ptr<pfsys::Surface>>(Bitmap);
    if (!b)
        return false;
    try {
        const pfsys::Surface& s = **b;
        // Monochrome is written at 1 bit with a two-entry palette of 8 bytes; colour is written at
        // 24 bits with no palette.
        const int bits = s.Mono ? 1 : 24;
        const std::uint32_t paletteSize = s.Mono ? 8 : 0;
        const std::size_t stride = (static_cast<std::size_t>(s.Width) * bits + 31) / 32 * 4;
        const std::uint32_t offset = 14 + 40 + paletteSize;
        Data.clear();
        Data.push_back('B');
        Data.push_back('M');
        Put32(Data, static_cast<std::uint32_t>(offset + stride * s.Height));
        Put32(Data, 0);
        Put32(Data, offset);
        // The positive height marks the file bottom-up, matching the row order below.
        for (std::uint32_t v : {40u, static_cast<std::uint32_t>(s.Width), static_cast<std::uint32_t>(s.Height)})
            Put32(Data, v);
        Put16(Data, 1);
        Put16(Data, static_cast<std::uint32_t>(bits));
        // No compression, the pixel data size, the two resolution fields, then zero for the
        // colours-used and important-colours counts.
        for (std::uint32_t v : {0u, static_cast<std::uint32_t>(stride * s.Height), 3780u, 3780u, 0u, 0u})
            Put32(Data, v);
        if (s.Mono) {
            // Entry 0 is black and entry 1 white, so a set bit reads back as white.
            Put32(Data, 0);
            Put32(Data, 0xFFFFFF);
        }
        for (int y = s.Height - 1; y >= 0; --y) {
            std::vector<std::uint8_t> row(stride, 0);
            for (int x = 0; x < s.Width; ++x) {
                const std::uint32_t p = s.At(x, y);
                if (s.Mono) {
                    // A non-zero pixel sets its bit, counting from the high bit of each byte.
                    if (p)
                        row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
                } else {
                    row[x * 3] = static_cast<std::uint8_t>(p);
                    row[x * 3 + 1] = static_cast<std::uint8_t>(p >> 8);
                    row[x * 3 + 2] = static_cast<std::uint8_t>(p >> 16);
                }
            }
            Data.insert(Data.end(), row.begin(), row.end());
        }
        return true;
    } catch (...) {
        return false;
    }
}
