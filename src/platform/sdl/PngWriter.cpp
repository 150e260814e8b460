/*
 * Encodes a 32-bit surface as an RGBA PNG held wholly in memory, then writes it in one go. Pixels
 * are unpacked to raw rows, deflated into one zlib stream and wrapped in chunks behind the
 * signature. The path is opened after encoding has succeeded, so a compression failure leaves an
 * existing file untouched.
 */
#include "platform/sdl/PngWriter.h"

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace engine::sdl {
namespace {

// Highest byte first, as PNG stores its integers: 300 (0x12C) becomes 0, 0, 1, 44.
void PutBigEndian(std::vector<unsigned char>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

// The size field counts the data alone, while the checksum covers the type and data but not the
// size, hence start is taken after the size is written. A null data pointer is fine with size 0.
void Chunk(std::vector<unsigned char>& out, const char* type, const unsigned char* data, std::size_t size) {
  PutBigEndian(out, static_cast<std::uint32_t>(size));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + size);
  const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(size + 4));
  PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

// Returns an error text, or an empty string on success. Pixels must hold red in bits 16-23, green
// in 8-15 and blue in 0-7, since only the pixel size is checked here.
std::string PngWriter::Write(const SDL_Surface* surface, const std::string& path) {
  if (!surface || !surface->format || surface->format->BytesPerPixel != 4) return "no 32-bit surface to write";
  const int width = surface->w;
  const int height = surface->h;
  const std::uint32_t amask = surface->format->Amask;
  // Each row: filter type 0, then RGBA bytes.
  std::vector<unsigned char> raw(static_cast<std::size_t>(height) * (1 + 4 * static_cast<std::size_t>(width)));
  unsigned char* to = raw.data();
  for (int y = 0; y < height; ++y) {
    // Rows are found by pitch, as a surface may pad them beyond width * 4 bytes.
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(surface->pixels) +
                                                             y * surface->pitch);
    *to++ = 0;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = row[x];
      *to++ = static_cast<unsigned char>(p >> 16);
      *to++ = static_cast<unsigned char>(p >> 8);
      *to++ = static_cast<unsigned char>(p);
      *to++ = amask ? static_cast<unsigned char>(p >> 24) : 255;
    }
  }
  // Goes in as the buffer's capacity and comes back as the bytes used, so IDAT takes packedSize
  // and not packed.size().
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<unsigned char> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK) {
    return "cannot compress " + path;
  }
  std::vector<unsigned char> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<unsigned char> header;
  PutBigEndian(header, static_cast<std::uint32_t>(width));
  PutBigEndian(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits per channel, RGBA, deflate, no interlace
  Chunk(file, "IHDR", header.data(), header.size());
  Chunk(file, "IDAT", packed.data(), packedSize);
  Chunk(file, "IEND", nullptr, 0);
  std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!out) return "cannot write " + path;
  if (std::fwrite(file.data(), 1, file.size(), out.get()) != file.size()) return "cannot write " + path;
  // Buffered bytes may fail to reach the disk until the close, so its result counts too. Releasing
  // first keeps the deleter from closing the file twice.
  if (std::fclose(out.release()) != 0) return "cannot write " + path;
  return {};
}

}  // namespace engine::sdl
