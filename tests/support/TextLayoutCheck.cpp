/*
 * Replays a recorded frame in software to judge how its texts read. A hook notes each text with
 * the index of the draw that follows, and this index ties the texts to the renderer's draw list:
 * the draws from it on are the text's glyphs, those before it are what it stands on. BeginFrame
 * empties both lists, the frame is drawn, then Faults finds edge copies and the last full-screen
 * draw and passes the remaining texts to CheckText. Its questions about plates and colours come
 * down to Sample, which reads one draw's colour at one point.
 */
#include "tests/support/TextLayoutCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "engine/EngineServices.h"
#include "engine/fx/FXHost.h"
#include "engine/fx/TextFX.h"
#include "engine/graphics/Texture.h"
#include "engine/gui/BaseScene.h"
#include "engine/gui/GUIControl.h"
#include "engine/text/StringUtilities.h"
#include "engine/text/TextDrawnHook.h"

namespace {

using Draw = RecordingRenderer::Draw;

// Sample points across and down a text's ink for its backdrop.
constexpr int SamplesAcross = 9;
constexpr int SamplesDown = 3;
// Pictures whose colour a test cannot know (compressed ones) count as this grey.
constexpr float UnknownGrey = 0.5f;

float Channel(std::uint8_t value) { return static_cast<float>(value) / 255.0f; }

// Relative luminance of a colour in sRGB.
double Luminance(float r, float g, float b) {
  // The channels are made linear before they are weighted, as the weights hold for light and not
  // for stored values. They add up to 1, so black gives 0 and white 1.
  auto linear = [](float c) {
    return c <= 0.03928f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double ContrastRatio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

Rect BoundsOf(const Draw& draw) {
  // The box starts inside out, so a draw without vertices keeps left > right: Sample then finds no
  // point in it and LastCover never takes it for a cover.
  Rect bounds{1e9f, 1e9f, -1e9f, -1e9f};
  for (const Vertex& vertex : draw.Vertices) {
    bounds.left = std::min(bounds.left, vertex.x);
    bounds.top = std::min(bounds.top, vertex.y);
    bounds.right = std::max(bounds.right, vertex.x);
    bounds.bottom = std::max(bounds.bottom, vertex.y);
  }
  return bounds;
}

// The draw's triangles as vertex index triples.
std::vector<std::array<std::size_t, 3>> Triangles(const Draw& draw) {
  std::vector<std::array<std::size_t, 3>> triangles;
  switch (draw.Kind) {
    case RecordingRenderer::DrawKind::Strip:
      // Four vertices give 0,1,2 and 1,2,3. Strip triangles alternate their winding, which
      // Barycentric allows for. Writing i + 2 < size keeps the unsigned count from wrapping when
      // there are fewer than three vertices.
      for (std::size_t i = 0; i + 2 < draw.Vertices.size(); ++i) triangles.push_back({i, i + 1, i + 2});
      break;
    case RecordingRenderer::DrawKind::Triangles:
      for (std::size_t i = 0; i + 2 < draw.Vertices.size(); i += 3) triangles.push_back({i, i + 1, i + 2});
      break;
    case RecordingRenderer::DrawKind::IndexedTriangles:
      for (std::size_t i = 0; i + 2 < draw.Indices.size(); i += 3) {
        triangles.push_back({draw.Indices[i], draw.Indices[i + 1], draw.Indices[i + 2]});
      }
      break;
  }
  return triangles;
}

// The weights of the point in the triangle; false outside it.
bool Barycentric(const Vertex& a, const Vertex& b, const Vertex& c, float x, float y, float weights[3]) {
  // Twice the signed area. Dividing by it cancels the winding, so both turning directions give
  // positive weights inside. For a(0,0), b(10,0), c(0,10) and the point (2,3) it is 100, and the
  // weights are 0.5, 0.2 and 0.3. A triangle without area returns false before the weights are
  // set.
  float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  if (std::fabs(area) < 1e-6f) return false;
  weights[1] = ((x - a.x) * (c.y - a.y) - (c.x - a.x) * (y - a.y)) / area;
  weights[2] = ((b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y)) / area;
  weights[0] = 1 - weights[1] - weights[2];
  // The small slack keeps a point on the edge shared by two triangles from falling between them
  // through rounding.
  constexpr float Edge = -1e-4f;
  return weights[0] >= Edge && weights[1] >= Edge && weights[2] >= Edge;
}

bool InsideScissor(const Draw& draw, float x, float y) {
  if (!draw.Scissor) return true;
  const Rect& clip = draw.ScissorRect;
  // The clip's corners may come in either order. The near edges belong to it and the far ones
  // don't.
  return x >= std::min(clip.left, clip.right) && x < std::max(clip.left, clip.right) &&
         y >= std::min(clip.top, clip.bottom) && y < std::max(clip.top, clip.bottom);
}

std::string Utf8(const std::u16string& text) {
  std::string line = WideToUtf8(text);
  // A fault is one line, so a text of several lines is joined by spaces.
  std::replace(line.begin(), line.end(), '\n', ' ');
  return line;
}

// Whether a running effect flies the text.
bool IsFlownByAnEffect(const std::u16string& text) {
  // Effects are matched by their words alone, so another text with the same words counts as flown
  // too. The hook asks this while the text is being drawn, when the list of running effects fits
  // the frame.
  if (!FXHostInstance) return false;
  for (const auto& effect : FXHostInstance->ActiveFX) {
    const auto* flying = dynamic_cast<const TextFX*>(effect.get());
    if (flying && flying->Text == text) return true;
  }
  return false;
}

std::string Format(const char* format, double a, double b = 0, double c = 0, double d = 0) {
  char buffer[160];
  // Arguments the format doesn't use are ignored, so one helper serves one to four numbers. A
  // longer result is cut at the buffer's end.
  std::snprintf(buffer, sizeof buffer, format, a, b, c, d);
  return buffer;
}

}  // namespace

TextLayoutCheck::TextLayoutCheck(RecordingRenderer& renderer) : Renderer(renderer) {
  // The draw count taken here is the index the first glyph will get, which holds only because the
  // hook runs before the glyphs are recorded. The hook keeps a pointer to this object and is a
  // single slot, so only one checker can follow texts at a time.
  TextDrawnHook = [this](const std::u16string& text, int pixelSize, const Color& color) {
    Texts.push_back({text, pixelSize, color, Renderer.Draws.size(), IsFlownByAnEffect(text)});
  };
}

TextLayoutCheck::~TextLayoutCheck() { TextDrawnHook = nullptr; }

void TextLayoutCheck::BeginFrame() {
  // The two lists must be emptied together, as FirstDraw is an index into the draws.
  Texts.clear();
  Renderer.Draws.clear();
}

const RecordingRenderer::CreatedTexture* TextLayoutCheck::TextureOf(const Draw& draw) const {
  if (draw.TextureId <= 0) return nullptr;
  // Ids are handed out one after the other from 1, so the record of an id is found near its place.
  for (const RecordingRenderer::CreatedTexture& created : Renderer.Created) {
    if (created.Id == draw.TextureId) return &created;
  }
  return nullptr;
}

bool TextLayoutCheck::IsGlyph(const Draw& draw) const {
  const RecordingRenderer::CreatedTexture* texture = TextureOf(draw);
  // An alpha-only texture is what marks a glyph. A picture in that format would be left out of
  // backdrops and plates and could be counted into a text's ink.
  return texture && texture->Format == PixelAlpha;
}

bool TextLayoutCheck::Sample(const Draw& draw, float x, float y, Rgba& colour) const {
  if (!InsideScissor(draw, x, y)) return false;
  // Most draws lie elsewhere: their box answers before their triangles are made.
  Rect bounds = BoundsOf(draw);
  if (x < bounds.left || x > bounds.right || y < bounds.top || y > bounds.bottom) return false;
  for (const auto& triangle : Triangles(draw)) {
    const Vertex& a = draw.Vertices[triangle[0]];
    const Vertex& b = draw.Vertices[triangle[1]];
    const Vertex& c = draw.Vertices[triangle[2]];
    float w[3];
    if (!Barycentric(a, b, c, x, y, w)) continue;
    float vertex[4];
    for (int k = 0; k < 4; ++k) vertex[k] = w[0] * Channel(a.color[k]) + w[1] * Channel(b.color[k]) + w[2] * Channel(c.color[k]);
    Rgba texel{1, 1, 1, 1};
    if (draw.TextureId > 0) {
      const RecordingRenderer::CreatedTexture* texture = TextureOf(draw);
      // A texture with no record or no kept pixels still covers the point, as opaque grey, so it
      // can be a plate.
      if (!texture || texture->Pixels.empty()) {
        texel = {UnknownGrey, UnknownGrey, UnknownGrey, 1};
      } else {
        float u = w[0] * a.u + w[1] * b.u + w[2] * c.u;
        float v = w[0] * a.v + w[1] * b.v + w[2] * c.v;
        // Takes the nearest texel without filtering. At a width of 64, u = 1 gives 64 and is
        // clamped to 63; coordinates outside 0 to 1 stay at the border and don't repeat.
        int px = std::clamp(static_cast<int>(u * static_cast<float>(texture->Width)), 0, texture->Width - 1);
        int py = std::clamp(static_cast<int>(v * static_cast<float>(texture->Height)), 0, texture->Height - 1);
        // Rows follow each other without padding: at a width of 64, column 3 of row 2 is texel
        // 131, which starts at byte 524 in RGBA.
        std::size_t at = static_cast<std::size_t>(py) * static_cast<std::size_t>(texture->Width) + static_cast<std::size_t>(px);
        const PixelBuffer& p = texture->Pixels;
        switch (texture->Format) {
          case PixelRgba:
            texel = {Channel(p[at * 4]), Channel(p[at * 4 + 1]), Channel(p[at * 4 + 2]), Channel(p[at * 4 + 3])};
            break;
          case PixelRgb:
          case PixelRgbToo:
            texel = {Channel(p[at * 3]), Channel(p[at * 3 + 1]), Channel(p[at * 3 + 2]), 1};
            break;
          case PixelRgba4444: {
            // The low byte comes first and red sits in the top four bits: the bytes 0F F0 make
            // F00F, an opaque red.
            unsigned packed = static_cast<unsigned>(p[at * 2]) | (static_cast<unsigned>(p[at * 2 + 1]) << 8);
            auto nibble = [packed](int shift) { return static_cast<float>((packed >> shift) & 15u) / 15.0f; };
            texel = {nibble(12), nibble(8), nibble(4), nibble(0)};
            break;
          }
          case PixelAlpha:
            texel = {1, 1, 1, Channel(p[at])};
            break;
          default:
            texel = {UnknownGrey, UnknownGrey, UnknownGrey, 1};
        }
      }
    }
    colour = {texel.r * vertex[0], texel.g * vertex[1], texel.b * vertex[2], texel.a * vertex[3]};
    // The first triangle that holds the point answers, so a shared edge isn't counted twice. True
    // means covered, even at alpha 0; callers look at the alpha themselves.
    return true;
  }
  return false;
}

TextLayoutCheck::Rgba TextLayoutCheck::Backdrop(std::size_t end, float x, float y) const {
  // The frame starts black and the draws are blended over it in their order, as the result depends
  // on it. A black dimmer of alpha 0.5 over white leaves 0.5 by the default blend.
  Rgba frame{0, 0, 0, 1};
  for (std::size_t i = 0; i < end && i < Renderer.Draws.size(); ++i) {
    const Draw& draw = Renderer.Draws[i];
    Rgba s;
    if (IsGlyph(draw) || !Sample(draw, x, y, s)) continue;
    auto mix = [&](float source, float& destination) {
      switch (draw.Blend) {
        case BlendPremultiplied:
          destination = source + destination * (1 - s.a);
          break;
        case BlendAdditive:
          destination = std::min(1.0f, destination + source * s.a);
          break;
        case BlendOpaque:
          destination = source;
          break;
        case BlendMultiply:
          destination = source * destination;
          break;
        default:
          destination = source * s.a + destination * (1 - s.a);
      }
    };
    mix(s.r, frame.r);
    mix(s.g, frame.g);
    mix(s.b, frame.b);
  }
  return frame;
}

long TextLayoutCheck::PlateAt(std::size_t end, float x, float y) const {
  // Walks from the topmost draw down, testing before the decrement so that the unsigned index
  // stops at 0. An additive draw only brightens what is there and so never counts as a plate.
  for (std::size_t i = std::min(end, Renderer.Draws.size()); i-- > 0;) {
    const Draw& draw = Renderer.Draws[i];
    Rgba s;
    if (draw.Blend == BlendAdditive || IsGlyph(draw) || !Sample(draw, x, y, s)) continue;
    if (s.a >= PlateOpacity) return static_cast<long>(i);
  }
  return -1;
}

Rect TextLayoutCheck::PlateExtent(const Draw& plate, float x, float y) const {
  auto opaque = [&](float px, float py) {
    Rgba s;
    return Sample(plate, px, py, s) && s.a >= PlateOpacity;
  };
  Rect bounds = BoundsOf(plate);
  // Grows in whole pixels from the point, which must itself be opaque on the plate. For a solid
  // quad from 10 to 110 and x = 50.5 it stops at 10.5 and 109.5. Only the row and column through
  // the point are walked, so cut corners go unnoticed.
  Rect extent{x, y, x, y};
  while (extent.left > bounds.left && opaque(extent.left - 1, y)) extent.left -= 1;
  while (extent.right < bounds.right && opaque(extent.right + 1, y)) extent.right += 1;
  while (extent.top > bounds.top && opaque(x, extent.top - 1)) extent.top -= 1;
  while (extent.bottom < bounds.bottom && opaque(x, extent.bottom + 1)) extent.bottom += 1;
  return extent;
}

std::string TextLayoutCheck::PlateName(const Draw& plate, BaseScene* scene) const {
  std::string texture = plate.TextureName.empty() ? "an untextured quad" : plate.TextureName;
  // The plate may belong to a scene further down, so the search goes on through the underlying
  // ones. The first control with the picture gives its name; without a match, or with a null
  // scene, the picture's own name is used.
  for (BaseScene* owner = scene; owner; owner = owner->UnderlyingScene) {
    for (const GUIControl& control : owner->Controls) {
      if (control.Texture && control.Texture->Name == plate.TextureName) return "control " + control.Name + " (" + texture + ")";
    }
  }
  return "picture " + texture;
}

TextLayoutCheck::Ink TextLayoutCheck::InkOf(std::size_t index) const {
  // A text's glyphs end where the next text begins, or sooner at the first draw that isn't a
  // glyph, such as a picture drawn after it. Without glyphs the box stays inside out and Last
  // stays null, so callers check the count first.
  std::size_t end = index + 1 < Texts.size() ? Texts[index + 1].FirstDraw : Renderer.Draws.size();
  Ink ink;
  for (std::size_t i = Texts[index].FirstDraw; i < end && i < Renderer.Draws.size() && IsGlyph(Renderer.Draws[i]);
       ++i, ++ink.Glyphs) {
    Rect bounds = BoundsOf(Renderer.Draws[i]);
    ink.Box = {std::min(ink.Box.left, bounds.left), std::min(ink.Box.top, bounds.top),
               std::max(ink.Box.right, bounds.right), std::max(ink.Box.bottom, bounds.bottom)};
    ink.Last = &Renderer.Draws[i];
  }
  return ink;
}

std::optional<Color> TextLayoutCheck::ShadeOf(std::size_t index, std::vector<bool>& copies) const {
  const DrawnText& text = Texts[index];
  std::size_t first = index;
  // Walks back over the texts just before this one. The nearest copy may have any colour but the
  // text's own, and the earlier ones must share that colour. With four dark copies at 0 to 3 and
  // the white text at 4, first ends at 0.
  while (first > 0) {
    const DrawnText& before = Texts[first - 1];
    bool sameWords = before.Text == text.Text && before.PixelSize == text.PixelSize;
    bool shadeColour = !(before.TextColor == text.TextColor) &&
                       (first == index || before.TextColor == Texts[first].TextColor);
    if (!sameWords || !shadeColour) break;
    --first;
  }
  if (first == index) return std::nullopt;
  const Color& shade = Texts[first].TextColor;
  // A fainter edge than its text lets the backdrop through.
  if (shade.a < text.TextColor.a) return std::nullopt;
  Rect ink = InkOf(index).Box;
  Rect edge = ink;
  // The copies' boxes are joined before the test, since each reaches out only on some sides.
  // Copies one pixel off towards opposite corners widen an ink of 100 to 150 to 99 to 151 and
  // pass; a single shadow to the lower right leaves the left side at 100 and fails.
  for (std::size_t i = first; i < index; ++i) {
    Rect copy = InkOf(i).Box;
    edge = {std::min(edge.left, copy.left), std::min(edge.top, copy.top), std::max(edge.right, copy.right),
            std::max(edge.bottom, copy.bottom)};
  }
  bool around = edge.left <= ink.left - LeastShadePixels && edge.top <= ink.top - LeastShadePixels &&
                edge.right >= ink.right + LeastShadePixels && edge.bottom >= ink.bottom + LeastShadePixels;
  if (!around) return std::nullopt;
  // Marked only once the edge has passed every test, so the copies of a mere drop shadow are still
  // judged as texts.
  for (std::size_t i = first; i < index; ++i) copies[i] = true;
  return shade;
}

double TextLayoutCheck::BackdropContrast(const DrawnText& text, const Rect& ink) const {
  double own = Luminance(text.TextColor.r, text.TextColor.g, text.TextColor.b);
  std::vector<double> ratios;
  for (int row = 0; row < SamplesDown; ++row) {
    for (int column = 0; column < SamplesAcross; ++column) {
      // Samples the centres of a 9 by 3 grid, so none lies on the ink's border: an ink 90 wide
      // from 100 is sampled from 105 to 185.
      float x = ink.left + ink.Width() * (static_cast<float>(column) + 0.5f) / SamplesAcross;
      float y = ink.top + ink.Height() * (static_cast<float>(row) + 0.5f) / SamplesDown;
      Rgba behind = Backdrop(text.FirstDraw, x, y);
      ratios.push_back(ContrastRatio(own, Luminance(behind.r, behind.g, behind.b)));
    }
  }
  if (text.Flying) return *std::min_element(ratios.begin(), ratios.end());
  // The median of the 27 ratios, the one at index 13, so a few odd spots behind the ink don't
  // decide.
  std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(ratios.size() / 2), ratios.end());
  return ratios[ratios.size() / 2];
}

void TextLayoutCheck::CheckText(std::size_t index, const std::optional<Color>& shade, const std::string& where,
                                BaseScene* scene, std::vector<std::string>& faults) const {
  const DrawnText& text = Texts[index];
  Ink drawn = InkOf(index);
  // This comes before the clip test because Last is null without glyphs.
  if (drawn.Glyphs == 0) return;
  const Rect& ink = drawn.Box;
  // A text wholly beyond the screen's edges shows nothing: a scrolled view draws its far rows there.
  if (ink.right <= 0 || ink.bottom <= 0 || ink.left >= Graphics.ScreenWidth || ink.top >= Graphics.ScreenHeight) return;
  // A list's rows scroll through its clip: a row the clip cuts is on its way in or out.
  const Rect& clip = drawn.Last->ScissorRect;
  if (drawn.Last->Scissor &&
      (ink.left < std::min(clip.left, clip.right) || ink.right > std::max(clip.left, clip.right) ||
       ink.top < std::min(clip.top, clip.bottom) || ink.bottom > std::max(clip.top, clip.bottom))) {
    return;
  }
  std::string head = where + ", text \"" + Utf8(text.Text) + "\": ";
  if (text.PixelSize < ReadablePixelSize) {
    faults.push_back(head + Format("drawn at %.0f px, below the readable %.0f px", text.PixelSize, ReadablePixelSize));
  }
  if (ink.left < 0 || ink.top < 0 || ink.right > Graphics.ScreenWidth || ink.bottom > Graphics.ScreenHeight) {
    faults.push_back(head + Format("ink %.0f,%.0f to %.0f,%.0f leaves the screen", ink.left, ink.top, ink.right, ink.bottom));
  }
  Point middle = ink.Center();
  long plateIndex = PlateAt(text.FirstDraw, middle.x, middle.y);
  // Without a plate or an edge there is no background to compare with, so only the size and screen
  // checks apply.
  if (plateIndex < 0 && !shade) return;
  std::string plateName = "its shade";
  if (plateIndex >= 0) {
    const Draw& plate = Renderer.Draws[static_cast<std::size_t>(plateIndex)];
    if (!shade) plateName = PlateName(plate, scene);
    Rect extent = PlateExtent(plate, middle.x, middle.y);
    // A 20 px text needs 3 px of room on each side. A text with an edge must keep this margin too,
    // though its contrast is taken from the edge.
    float margin = MarginInEm * static_cast<float>(text.PixelSize);
    bool inside = ink.left >= extent.left + margin && ink.right <= extent.right - margin &&
                  ink.top >= extent.top + margin && ink.bottom <= extent.bottom - margin;
    if (!text.Flying && !inside) {
      faults.push_back(head + "on " + PlateName(plate, scene) +
                       Format(" reaching %.0f to %.0f across, ", extent.left, extent.right) +
                       Format("%.0f to %.0f down: ", extent.top, extent.bottom) +
                       Format("the ink %.0f,%.0f to %.0f,%.0f is not inside it with its margin", ink.left, ink.top,
                              ink.right, ink.bottom));
    }
  }
  double ratio = shade ? ContrastRatio(Luminance(text.TextColor.r, text.TextColor.g, text.TextColor.b),
                                       Luminance(shade->r, shade->g, shade->b))
                       : BackdropContrast(text, ink);
  if (ratio < LeastContrast) {
    faults.push_back(head + "on " + plateName + Format(" stands out by a contrast of %.2f, below %.1f", ratio, LeastContrast));
  }
}

std::size_t TextLayoutCheck::LastCover() const {
  std::size_t cover = 0;
  for (std::size_t i = 0; i < Renderer.Draws.size(); ++i) {
    Rect bounds = BoundsOf(Renderer.Draws[i]);
    if (bounds.left <= 0 && bounds.top <= 0 && bounds.right >= Graphics.ScreenWidth &&
        bounds.bottom >= Graphics.ScreenHeight) {
      // Later covers overwrite earlier ones. A result of 0 means the first draw or none at all,
      // and either way no text lies before it.
      cover = i;
    }
  }
  return cover;
}

std::vector<std::string> TextLayoutCheck::Faults(const std::string& where, BaseScene* scene) const {
  std::vector<std::string> faults;
  std::size_t cover = LastCover();
  std::vector<bool> copies(Texts.size());
  std::vector<std::optional<Color>> shades(Texts.size());
  // All edges are found before any text is judged, because copies come before the text that marks
  // them; in a single pass they would be judged as texts first.
  for (std::size_t i = 0; i < Texts.size(); ++i) shades[i] = ShadeOf(i, copies);
  for (std::size_t i = 0; i < Texts.size(); ++i) {
    // The scene beneath a dialog is dimmed and not there to be read.
    if (Texts[i].FirstDraw < cover || copies[i]) continue;
    CheckText(i, shades[i], where, scene, faults);
  }
  return faults;
}
