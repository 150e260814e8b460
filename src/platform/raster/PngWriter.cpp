/*
 * Writes a 32-bit surface as a PNG file, giving back an empty string on success and a message on
 * failure. The rows are split into bands that are filtered and deflated independently, the first
 * on the calling thread and the others on workers; they share only the surface, which they just
 * read. Once the workers have joined, the packed bands are strung together in row order between
 * one zlib header and one combined checksum, then wrapped in PNG chunks.
 */
#include "platform/raster/PngWriter.h"

#include <zlib.h>

#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <thread>
#include <memory>
#include <vector>

#include "platform/base/UsableCores.h"

namespace engine::raster {
namespace {

void PutBigEndian(std::vector<unsigned char>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

// The length counts the data alone while the CRC also covers the four type bytes, so start is
// taken after the length is written.
void Chunk(std::vector<unsigned char>& out, const char* type, const unsigned char* data, std::size_t size) {
  PutBigEndian(out, static_cast<std::uint32_t>(size));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + size);
  const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(size + 4));
  PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

// One band of rows filtered and deflated on its own: raw deflate ending on a byte boundary (or
// the final block for the last band), with the Adler-32 of its filtered bytes.
struct Band {
  int firstRow = 0;
  int rows = 0;
  bool last = false;
  std::vector<unsigned char> packed;
  // 1 is the Adler-32 of no bytes, where a running checksum has to start.
  uLong adler = 1;
  uLong length = 0;
  // Stays false when deflate cannot start or stops early, which makes Write give up.
  bool ok = false;
};

void PackBand(const SDL_Surface* surface, Band& band) {
  const int width = surface->w;
  // Without an alpha mask the top byte means nothing, so it is read as 255 in both rows compared.
  const bool opaque = surface->format->Amask == 0;
  const auto rowAt = [surface](int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
  };
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK) return;
  // Filter "Up" (each byte less the one above it) turns rows repeated from the row above, and
  // the flat areas of a drawn frame, into runs of zeros that run-length deflate packs fast.
  std::vector<unsigned char> row(1 + 4 * static_cast<std::size_t>(width));
  unsigned char out[1 << 16];
  int result = Z_OK;
  for (int y = band.firstRow; y < band.firstRow + band.rows && result == Z_OK; ++y) {
    const std::uint32_t* pixels = rowAt(y);
    // The row above may belong to the previous band, but it comes from the surface, so no band
    // waits for another. Row 0 is filtered against zeros.
    const std::uint32_t* above = y > 0 ? rowAt(y - 1) : nullptr;
    unsigned char* to = row.data();
    *to++ = 2;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = opaque ? (pixels[x] | 0xFF000000u) : pixels[x];
      // The differences wrap modulo 256: 10 below 250 is stored as 16, and a decoder adds 250 + 16
      // = 266, which is 10 again.
      const std::uint32_t up = above ? (opaque ? (above[x] | 0xFF000000u) : above[x]) : 0u;
      *to++ = static_cast<unsigned char>((p >> 16) - (up >> 16));
      *to++ = static_cast<unsigned char>((p >> 8) - (up >> 8));
      *to++ = static_cast<unsigned char>(p - up);
      *to++ = static_cast<unsigned char>((p >> 24) - (up >> 24));
    }
    band.adler = adler32(band.adler, row.data(), static_cast<uInt>(row.size()));
    band.length += static_cast<uLong>(row.size());
    const bool end = y + 1 == band.firstRow + band.rows;
    // A sync flush ends the band on a whole byte without marking the stream's end, so the next
    // band can follow directly; only the last band may finish it.
    const int flush = !end ? Z_NO_FLUSH : band.last ? Z_FINISH : Z_SYNC_FLUSH;
    stream.next_in = row.data();
    stream.avail_in = static_cast<uInt>(row.size());
    // A completely filled buffer may mean more output is pending, so deflate is called again.
    do {
      stream.next_out = out;
      stream.avail_out = sizeof out;
      result = deflate(&stream, flush);
      band.packed.insert(band.packed.end(), out, out + (sizeof out - stream.avail_out));
    } while (stream.avail_out == 0 && result == Z_OK);
  }
  deflateEnd(&stream);
  band.ok = band.last ? result == Z_STREAM_END : result == Z_OK;
}

}  // namespace

std::string PngWriter::Write(const SDL_Surface* surface, const std::string& path) {
  if (!surface || !surface->format || surface->format->BytesPerPixel != 4) return "no 32-bit surface to write";
  const int width = surface->w;
  const int height = surface->h;
  // Bands of the frame deflate in parallel and join into one zlib stream, as pigz does.
  const int threads = static_cast<int>(std::clamp<std::size_t>(engine::UsableCores(), 1, 8));
  const int bandCount = std::clamp(height / 64, 1, threads);
  std::vector<Band> bands(static_cast<std::size_t>(bandCount));
  for (int i = 0; i < bandCount; ++i) {
    Band& band = bands[static_cast<std::size_t>(i)];
    // Rounding down at shared boundaries leaves no gap or overlap: 200 rows in 3 bands start at 0,
    // 66 and 133.
    band.firstRow = height * i / bandCount;
    band.rows = height * (i + 1) / bandCount - band.firstRow;
    band.last = i + 1 == bandCount;
  }
  {
    // Leaving this scope joins the workers, so the bands are complete before they are read below.
    std::vector<std::jthread> workers;
    for (std::size_t i = 1; i < bands.size(); ++i) workers.emplace_back(PackBand, surface, std::ref(bands[i]));
    PackBand(surface, bands.front());
  }
  std::vector<unsigned char> zlib{0x78, 0x01};  // deflate, 32 KiB window, fastest level
  uLong adler = 1;
  for (const Band& band : bands) {
    if (!band.ok) return "cannot compress " + path;
    zlib.insert(zlib.end(), band.packed.begin(), band.packed.end());
    // Combining needs each band's unpacked length and must follow row order.
    adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.length));
  }
  PutBigEndian(zlib, static_cast<std::uint32_t>(adler));

  std::vector<unsigned char> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<unsigned char> header;
  PutBigEndian(header, static_cast<std::uint32_t>(width));
  PutBigEndian(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits per channel, RGBA, deflate, no interlace
  Chunk(file, "IHDR", header.data(), header.size());
  Chunk(file, "IDAT", zlib.data(), zlib.size());
  Chunk(file, "IEND", nullptr, 0);
  std::unique_ptr<FILE, int (*)(FILE*)> output(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!output) return "cannot write " + path;
  if (std::fwrite(file.data(), 1, file.size(), output.get()) != file.size()) return "cannot write " + path;
  // Closing flushes buffered bytes and can fail, so its result counts; release keeps the deleter
  // from closing twice.
  if (std::fclose(output.release()) != 0) return "cannot write " + path;
  return {};
}

}  // namespace engine::raster
