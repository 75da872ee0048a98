// Starts the game, waits for its window to show, reads its frames back until the title screen shows
// its logo and its loading bar filling in their places (that frame is kept as title-frame.png),
// then until the title has handed over to the first level (kept as first-scene.png), closes the
// window as a player would and checks that the game then ends cleanly. Exit 0 on
// success, 77 when there is no display.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/files/Scrambler.h"
#include "engine/graphics/decoders/ImageDecoders.h"
#include "tests/app/TitleFrame.h"
#include "tests/support/ImageEncoders.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/XWindowManager.h"

namespace {

constexpr int SkipExitCode = 77;
// Deadlines for what takes seconds on a quiet machine (the title about twenty under the
// sanitizers): generous enough for a busy one running the game ten times slower.
constexpr auto WindowTimeout = std::chrono::seconds(120);
constexpr auto TitleTimeout = std::chrono::seconds(300);
constexpr auto ExitTimeout = std::chrono::seconds(120);
constexpr auto PollInterval = std::chrono::milliseconds(50);
constexpr auto ReadBackInterval = std::chrono::milliseconds(250);
// How long the game runs between two reads while the title is awaited: a frame or two.
constexpr auto GameSlice = std::chrono::milliseconds(10);
constexpr const char* FramePng = GLOWSTONETREK_TEST_ARTEFACT_DIR "/title-frame.png";
constexpr const char* HandedOverPng = GLOWSTONETREK_TEST_ARTEFACT_DIR "/first-scene.png";
// The share of a picture's sample points that must show in its place.
constexpr double ShownEnough = 0.97;
constexpr int EnoughSamples = 8;
constexpr double LogoGone = 0.5;

long WindowPid(Display* display, ::Window window) {
  Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
  if (pidAtom == None) return -1;
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) == Success && data && count == 1) {
    pid = *reinterpret_cast<long*>(data);
  }
  if (data) XFree(data);
  return pid;
}

::Window FindViewableWindow(Display* display, ::Window parent, pid_t pid) {
  ::Window root, parentOut, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, parent, &root, &parentOut, &children, &count)) return 0;
  ::Window found = 0;
  for (unsigned int i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes;
    if (WindowPid(display, children[i]) == pid && XGetWindowAttributes(display, children[i], &attributes) &&
        attributes.map_state == IsViewable) {
      found = children[i];
    } else {
      found = FindViewableWindow(display, children[i], pid);
    }
  }
  if (children) XFree(children);
  return found;
}

void SendClose(Display* display, ::Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

// Windows come and go while the tree is walked (other programs' too); a window that vanished
// between listing and asking is skipped, not a reason to stop.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

bool Exited(pid_t pid, int& status) { return waitpid(pid, &status, WNOHANG) == pid; }

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A picture of the runtime data folder, decoded as the game decodes it.
bool LoadPicture(const std::string& name, DecodedImage& image) {
  std::string bytes = ReadFile("data/" + name);
  return DecodePng(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), true, image);
}

int ShiftOf(unsigned long mask) {
  int shift = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

WindowFrame ReadFrame(Display* display, ::Window window) {
  WindowFrame frame;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return frame;
  XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) return frame;
  frame.Width = attributes.width;
  frame.Height = attributes.height;
  frame.Rgb.reserve(static_cast<std::size_t>(frame.Width) * frame.Height * 3);
  int shifts[] = {ShiftOf(image->red_mask), ShiftOf(image->green_mask), ShiftOf(image->blue_mask)};
  unsigned long masks[] = {image->red_mask, image->green_mask, image->blue_mask};
  // The probe reads a frame between every two slices of the game's run: a 32-bit image is read
  // straight from its rows, far faster than pixel by pixel.
  bool direct = image->bits_per_pixel == 32 && image->byte_order == LSBFirst;
  for (int y = 0; y < frame.Height; ++y) {
    const char* row = image->data + static_cast<std::size_t>(y) * image->bytes_per_line;
    for (int x = 0; x < frame.Width; ++x) {
      unsigned long pixel = 0;
      if (direct) {
        std::uint32_t word;
        std::memcpy(&word, row + static_cast<std::size_t>(x) * 4, sizeof word);
        pixel = word;
      } else {
        pixel = XGetPixel(image, x, y);
      }
      for (int c = 0; c < 3; ++c) frame.Rgb.push_back(static_cast<std::uint8_t>((pixel & masks[c]) >> shifts[c]));
    }
  }
  XDestroyImage(image);
  return frame;
}

// The title's pictures as the game draws them, and where.
struct TitlePictures {
  DecodedImage Logo;
  DecodedImage Fill;
  std::string Layout;

  bool Load() {
    Layout = ReadFile("data/titlescreen.desc");
    ScrambleText(Layout);
    return LoadPicture("game_logo.png", Logo) && LoadPicture("loading.png", Fill);
  }

  // The logo, and the fill as far as loading has gone (the knob at its end left out). (The mount
  // is see-through and the knob's lantern has no even patch, so their colours on screen say less.)
  // A first launch goes on to level 1 as soon as the bar is full, so a read-back every quarter
  // second may never meet the full bar: any begun fill counts.
  struct Shares {
    double Logo = 0;
    double Fill = 0;
  };
  bool ShownIn(const WindowFrame& frame, std::string& report) const {
    Shares shares = SharesIn(frame, report);
    return shares.Logo >= ShownEnough && shares.Fill > 0;
  }

  // Gone when no sample of the logo's place shows the logo any more.
  bool GoneFrom(const WindowFrame& frame, std::string& report) const {
    return SharesIn(frame, report).Logo < LogoGone;
  }

  Shares SharesIn(const WindowFrame& frame, std::string& report) const {
    TitlePlaces places;
    if (!FindTitlePlaces(Layout, frame.Width, frame.Height, places)) {
      report = "the layout lacks a control";
      return {};
    }
    struct Check {
      const char* Name;
      const DecodedImage& Image;
      Rect Place;
      std::vector<Rect> Covered;
    };
    const Check checks[] = {{"logo", Logo, places.Logo, {}},
                            {"fill", Fill, places.Fill, {places.Knob}}};
    double found[2] = {0, 0};
    report.clear();
    for (int i = 0; i < 2; ++i) {
      const Check& check = checks[i];
      int samples = 0;
      double share = ShareShown(frame, check.Image, check.Place, check.Covered, samples);
      report += std::string(check.Name) + " " + std::to_string(share) + " of " + std::to_string(samples) + "; ";
      found[i] = samples >= EnoughSamples ? share : 0;
    }
    return {found[0], found[1]};
  }
};

// The game starts in full screen, as a player's first start does, from a settings file that is
// otherwise a first start's. The title is looked for where the game must place it in the window it
// really has.
bool SaveFullScreenSettings(const std::string& userFolder) {
  std::string folder = userFolder + "/Brightwerk/GlowstoneTrek";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return false;
  std::string settings = "FullScreen=1\nMoney={ 0, 0, 5, 1 }\n";
  ScrambleText(settings);
  std::ofstream file(folder + "/settings.txt", std::ios::binary);
  file << settings;
  return static_cast<bool>(file);
}

// Where no window manager carries the full-screen switch out (Xvfb has none), the game must cover
// the screen itself.
bool CoversTheScreen(Display* display, ::Window window, const WindowFrame& frame, std::string& report) {
  if (XWindowManagerRuns(display)) return true;
  int x = 0;
  int y = 0;
  ::Window child = 0;
  XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
  int screen = DefaultScreen(display);
  report = std::to_string(frame.Width) + " x " + std::to_string(frame.Height) + " at " + std::to_string(x) + ", " +
           std::to_string(y) + " on a screen of " + std::to_string(DisplayWidth(display, screen)) + " x " +
           std::to_string(DisplayHeight(display, screen));
  return x == 0 && y == 0 && frame.Width == DisplayWidth(display, screen) &&
         frame.Height == DisplayHeight(display, screen);
}

void KeepFrame(const WindowFrame& frame, const char* fileName) {
  if (frame.Rgb.empty()) return;
  if (!WriteBytesToFile(fileName, EncodePng(frame.Width, frame.Height, 3, frame.Rgb))) {
    std::fprintf(stderr, "GameWindowProbe: could not write %s\n", fileName);
  }
}

void StartGame(const char* program, const std::string& errorsFile) {
  int errors = open(errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (errors >= 0) dup2(errors, STDERR_FILENO);
  execl(program, program, static_cast<char*>(nullptr));
  _exit(127);
}

bool HasSanitizerReport(const std::string& errors) {
  for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error"}) {
    if (errors.find(mark) != std::string::npos) return true;
  }
  return false;
}

int Fail(const char* why, pid_t pid) {
  std::fprintf(stderr, "GameWindowProbe: %s\n", why);
  if (pid > 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: GameWindowProbe <game executable>\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "GameWindowProbe: no X display; run under tools/run-tests.sh\n");
    return SkipExitCode;
  }
  XSetErrorHandler(IgnoreXError);
  TitlePictures pictures;
  if (!pictures.Load()) return Fail("the title's layout or pictures are missing from data/", 0);
  TemporaryFolder userFolder;
  setenv("XDG_DATA_HOME", userFolder.Path().c_str(), 1);
  if (!SaveFullScreenSettings(userFolder.Path())) return Fail("can't write the settings file", 0);

  std::string errorsFile = userFolder.Path() + "/stderr.txt";
  pid_t pid = fork();
  if (pid == 0) StartGame(argv[1], errorsFile);

  using Clock = std::chrono::steady_clock;
  ::Window window = 0;
  int status = 0;
  for (auto start = Clock::now(); !window && Clock::now() - start < WindowTimeout;) {
    if (Exited(pid, status)) return Fail("the game ended before its window showed", 0);
    window = FindViewableWindow(display, DefaultRootWindow(display), pid);
    if (!window) std::this_thread::sleep_for(PollInterval);
  }
  if (!window) return Fail("no window showed", pid);

  // The title shows its logo and loading bar for only a few frames once the splash is gone, fewer
  // the faster the machine: the game runs in short slices, and every frame between two is read, so
  // that no phase slips between two reads.
  WindowFrame frame;
  std::string report;
  bool titleShown = false;
  for (auto start = Clock::now(); !titleShown && Clock::now() - start < TitleTimeout;) {
    kill(pid, SIGCONT);
    std::this_thread::sleep_for(GameSlice);
    kill(pid, SIGSTOP);
    if (Exited(pid, status)) return Fail("the game ended by itself", 0);
    frame = ReadFrame(display, window);
    titleShown = pictures.ShownIn(frame, report);
  }
  kill(pid, SIGCONT);
  KeepFrame(frame, FramePng);
  if (!titleShown) {
    std::fprintf(stderr, "GameWindowProbe: shown in the last frame: %s\n", report.c_str());
    return Fail("the title never showed its logo and loading bar", pid);
  }
  if (!CoversTheScreen(display, window, frame, report)) {
    std::fprintf(stderr, "GameWindowProbe: the window is %s\n", report.c_str());
    return Fail("the full-screen game does not cover the screen", pid);
  }

  bool handedOver = false;
  for (auto start = Clock::now(); !handedOver && Clock::now() - start < TitleTimeout;) {
    std::this_thread::sleep_for(ReadBackInterval);
    if (Exited(pid, status)) return Fail("the game ended by itself", 0);
    frame = ReadFrame(display, window);
    handedOver = pictures.GoneFrom(frame, report);
  }
  KeepFrame(frame, HandedOverPng);
  if (!handedOver) {
    std::fprintf(stderr, "GameWindowProbe: shown in the last frame: %s\n", report.c_str());
    return Fail("the title never handed over to the first level", pid);
  }

  SendClose(display, window);
  for (auto start = Clock::now(); Clock::now() - start < ExitTimeout;) {
    if (Exited(pid, status)) {
      XCloseDisplay(display);
      std::string errors = ReadFile(errorsFile);
      std::fputs(errors.c_str(), stderr);
      if (HasSanitizerReport(errors)) return Fail("the game's run had a sanitizer report", 0);
      if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return 0;
      std::fprintf(stderr, "GameWindowProbe: the game ended with status %d\n", status);
      return 1;
    }
    std::this_thread::sleep_for(PollInterval);
  }
  return Fail("the game did not end after its window was closed", pid);
}
