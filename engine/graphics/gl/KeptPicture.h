#pragma once

// A picture the size of the window that always holds the frame last shown, so that a frame that
// changes a little need be drawn only where it changed, and one that changes nothing need not be
// drawn or shown again. Its operations need a current context.
class KeptPicture {
 public:
  virtual ~KeptPicture() = default;

  // Makes the picture at the size, or again at a new one; false where the driver cannot. A
  // picture made anew holds nothing yet.
  virtual bool Fit(int width, int height) = 0;
  bool MadeAnew() const { return Anew; }
  // Whether showing the picture copies it onto the window; where it does, a frame that changed
  // nearly everywhere costs less drawn straight onto the window.
  virtual bool CopiedToBeShown() const = 0;
  // Frees what the picture holds, while its context is current.
  virtual void Release() = 0;

  // Where the draws and reads that follow go.
  virtual void DrawInto() = 0;
  virtual void DrawIntoWindow() = 0;
  // Reads from the picture while drawing still goes to the window.
  virtual void ReadFrom() = 0;
  // Whether what is read from the picture has the alpha the window's own pixels read back with.
  virtual bool ReadsAsTheWindow() const = 0;
  // Makes the picture what the next swap shows; the scissor test must be off.
  virtual void CopyToWindow() = 0;

 protected:
  bool Anew = false;
};
