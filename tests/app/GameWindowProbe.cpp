// Starts the game, waits for its window to show, lets it run, closes the window as a player would
// and checks that the game then ends cleanly. Exit 0 on success, 77 when there is no display.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

constexpr int SkipExitCode = 77;
constexpr auto WindowTimeout = std::chrono::seconds(20);
constexpr auto RunTime = std::chrono::milliseconds(1500);
constexpr auto ExitTimeout = std::chrono::seconds(10);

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
  char userFolder[] = "/tmp/glowstonetrek-probe-XXXXXX";
  if (!mkdtemp(userFolder)) return Fail("can't make a per-user folder", 0);
  setenv("XDG_DATA_HOME", userFolder, 1);

  pid_t pid = fork();
  if (pid == 0) {
    execl(argv[1], argv[1], static_cast<char*>(nullptr));
    _exit(127);
  }

  using Clock = std::chrono::steady_clock;
  ::Window window = 0;
  int status = 0;
  for (auto start = Clock::now(); !window && Clock::now() - start < WindowTimeout;) {
    if (Exited(pid, status)) return Fail("the game ended before its window showed", 0);
    window = FindViewableWindow(display, DefaultRootWindow(display), pid);
    if (!window) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (!window) return Fail("no window showed", pid);

  std::this_thread::sleep_for(RunTime);
  if (Exited(pid, status)) return Fail("the game ended by itself", 0);

  SendClose(display, window);
  for (auto start = Clock::now(); Clock::now() - start < ExitTimeout;) {
    if (Exited(pid, status)) {
      XCloseDisplay(display);
      std::string removeFolder = std::string("rm -rf ") + userFolder;
      if (std::system(removeFolder.c_str()) != 0) std::fprintf(stderr, "GameWindowProbe: left %s\n", userFolder);
      if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return 0;
      std::fprintf(stderr, "GameWindowProbe: the game ended with status %d\n", status);
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return Fail("the game did not end after its window was closed", pid);
}
