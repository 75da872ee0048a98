/*
 * Feeds a stereo buffer through libvorbis in chunks and collects the Ogg pages in a string.
 * VorbisStream must be used in order: a successful Start, which emits the headers, then Write for
 * each chunk, then one Finish. Write and Finish both end in Drain, which moves whatever the
 * encoder has ready from blocks to packets to pages.
 */
#include "tools/soundbuild/OggVorbisEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace {

constexpr float Quality = 0.5f;  // about 160 kbit/s for stereo music
constexpr int StreamSerial = 0x47534e44;
constexpr int Channels = 2;
constexpr std::size_t ChunkFrames = 1024;

// The encoder's state, released in the reverse order of its set-up.
class VorbisStream {
 public:
  VorbisStream() {
    vorbis_info_init(&Info);
    vorbis_comment_init(&Comment);
  }
  ~VorbisStream() {
    // Dsp, Block and Stream are set up only once Start has had its settings accepted; clearing
    // them before that would work on uninitialised memory.
    if (Started) {
      ogg_stream_clear(&Stream);
      vorbis_block_clear(&Block);
      vorbis_dsp_clear(&Dsp);
    }
    vorbis_comment_clear(&Comment);
    vorbis_info_clear(&Info);
  }
  // The library structs own memory through raw pointers, so a copy would release it twice.
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  bool Start(std::string& bytes) {
    if (vorbis_encode_init_vbr(&Info, Channels, SampleRate, Quality) != 0) return false;
    vorbis_analysis_init(&Dsp, &Info);
    vorbis_block_init(&Dsp, &Block);
    ogg_stream_init(&Stream, StreamSerial);
    Started = true;
    // Vorbis requires these three header packets, in this order, before any audio.
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&Dsp, &Comment, &identification, &comments, &codebooks);
    ogg_stream_packetin(&Stream, &identification);
    ogg_stream_packetin(&Stream, &comments);
    ogg_stream_packetin(&Stream, &codebooks);
    // Flushing, unlike the pageout in Drain, forces out pages that aren't full, so that audio
    // begins on a fresh page as the format demands.
    ogg_page page;
    while (ogg_stream_flush(&Stream, &page) != 0) Append(page, bytes);
    return true;
  }

  void Write(const StereoBuffer& buffer, std::size_t first, std::size_t count, std::string& bytes) {
    // The library lends its own buffer with room for count frames. The count must be above 0 here,
    // because reporting 0 frames ends the stream.
    float** channels = vorbis_analysis_buffer(&Dsp, static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) {
      channels[0][i] = static_cast<float>(std::clamp(buffer.Left[first + i], -1.0, 1.0));
      channels[1][i] = static_cast<float>(std::clamp(buffer.Right[first + i], -1.0, 1.0));
    }
    vorbis_analysis_wrote(&Dsp, static_cast<int>(count));
    Drain(bytes);
  }

  void Finish(std::string& bytes) {
    // Zero frames mark the end: the encoder then releases its last blocks and flags the final
    // packet, which makes pageout give up the last page even if it isn't full.
    vorbis_analysis_wrote(&Dsp, 0);
    Drain(bytes);
  }

 private:
  static void Append(const ogg_page& page, std::string& bytes) {
    bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
    bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
  }

  void Drain(std::string& bytes) {
    while (vorbis_analysis_blockout(&Dsp, &Block) == 1) {
      // No packet is taken here because the block goes through the bitrate manager, which hands
      // out the packets below.
      vorbis_analysis(&Block, nullptr);
      vorbis_bitrate_addblock(&Block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&Dsp, &packet) == 1) {
        ogg_stream_packetin(&Stream, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&Stream, &page) != 0) Append(page, bytes);
      }
    }
  }

  vorbis_info Info;
  vorbis_comment Comment;
  vorbis_dsp_state Dsp;
  vorbis_block Block;
  ogg_stream_state Stream;
  bool Started = false;
};

}  // namespace

bool EncodeOggVorbis(const StereoBuffer& buffer, std::string& bytes, std::string& error) {
  // Everything after this appends, so bytes left from an earlier encoding must go first.
  bytes.clear();
  VorbisStream stream;
  if (!stream.Start(bytes)) {
    error = "the Vorbis encoder refuses its settings";
    return false;
  }
  for (std::size_t first = 0; first < buffer.Frames(); first += ChunkFrames) {
    // The last chunk takes what remains: 2500 frames go in as 1024, 1024 and 452.
    stream.Write(buffer, first, std::min(ChunkFrames, buffer.Frames() - first), bytes);
  }
  stream.Finish(bytes);
  return true;
}
