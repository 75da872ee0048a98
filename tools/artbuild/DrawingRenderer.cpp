/*
 * Renders one drawing into a single sheet, once per frame. RenderFrames allocates the sheet and
 * walks its cells; for each cell DrawFrame loads the drawing afresh with the style sheet of that
 * frame and lets librsvg paint it into the cell's rectangle. The first failure stops the loop, and
 * its message comes back through error.
 */
#include "tools/artbuild/DrawingRenderer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <memory>

#include "tools/artbuild/FrameStyle.h"

namespace {

struct RsvgHandleDeleter {
  void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using RsvgHandlePointer = std::unique_ptr<RsvgHandle, RsvgHandleDeleter>;

// Takes over the GError and frees it, so a caller must not touch it afterwards; null gives a
// general message.
std::string TakeMessage(GError* failure) {
  std::string message = failure ? failure->message : "unknown failure";
  if (failure) g_error_free(failure);
  return message;
}

// A handle of its own for every frame: a style sheet set on a handle stays with it.
RsvgHandlePointer LoadDrawing(const std::string& path, const std::string& style, std::string& error) {
  GFile* file = g_file_new_for_path(path.c_str());
  GError* failure = nullptr;
  RsvgHandlePointer handle(rsvg_handle_new_from_gfile_sync(file, RSVG_HANDLE_FLAGS_NONE, nullptr, &failure));
  // Released before the check, so that a failed load gives it back too.
  g_object_unref(file);
  if (!handle) {
    error = path + ": " + TakeMessage(failure);
    return nullptr;
  }
  const auto* css = reinterpret_cast<const guint8*>(style.data());
  if (!rsvg_handle_set_stylesheet(handle.get(), css, style.size(), &failure)) {
    error = path + ": " + TakeMessage(failure);
    return nullptr;
  }
  return handle;
}

bool DrawFrame(const std::string& path, const ArtTexture& texture, int frame, cairo_t* context,
               const RsvgRectangle& place, std::string& error) {
  RsvgHandlePointer handle = LoadDrawing(path, FrameStyle(texture, frame), error);
  if (!handle) return false;
  GError* failure = nullptr;
  if (rsvg_handle_render_document(handle.get(), context, &place, &failure)) return true;
  error = path + ": " + TakeMessage(failure);
  return false;
}

}  // namespace

ArtImage RenderFrames(const std::string& drawingPath, const ArtTexture& texture, const ArtVariant& variant,
                      std::string& error) {
  ArtImage sheet(variant.FrameWidth * texture.Columns, variant.FrameHeight * texture.Rows);
  if (sheet.Empty()) {
    error = drawingPath + ": no room for a sheet of " + std::to_string(texture.Columns * texture.Rows) + " frames";
    return {};
  }
  cairo_t* context = cairo_create(sheet.CairoSurface());
  bool drawn = true;
  for (int frame = 0; drawn && frame < texture.Columns * texture.Rows; ++frame) {
    // Frame 5 of a sheet with 4 columns and 64 x 64 frames falls in column 1, row 1, so its corner
    // is at (64, 64).
    RsvgRectangle place{static_cast<double>(frame % texture.Columns * variant.FrameWidth),
                        static_cast<double>(frame / texture.Columns * variant.FrameHeight),
                        static_cast<double>(variant.FrameWidth), static_cast<double>(variant.FrameHeight)};
    drawn = DrawFrame(drawingPath, texture, frame, context, place, error);
  }
  cairo_destroy(context);
  if (!drawn) return {};
  // cairo may hold drawing back; the flush completes it before the surface's pixels are read
  // directly.
  cairo_surface_flush(sheet.CairoSurface());
  return sheet;
}
