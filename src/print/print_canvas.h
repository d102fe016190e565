#pragma once
// The page the print engine draws on: text runs and filled rectangles in 0.1 mm page units, measured
// from the top left corner of the printable area (x to the right, "down" downwards). The front end puts it
// on a printer, a PDF file or a preview; the tests record what is drawn.

#include <string>
#include <string_view>

namespace tessor {

// The three fonts of every print job: a fixed-pitch family, 4.2 mm normal and bold, 3.6 mm bold.
enum class PrintFont { Normal, Bold, SmallBold };

enum class TextAlign { Left, Right };

struct PageSize {
    int width = 0;   // printable width, 0.1 mm
    int height = 0;  // printable height, 0.1 mm
};

class PrintCanvas {
  public:
    virtual ~PrintCanvas() = default;

    // The printable area of the pages of the document.
    virtual PageSize Page() const = 0;
    // A font's line height and the width of a text in it, in 0.1 mm.
    virtual int TextHeight(PrintFont font) const = 0;
    virtual int TextWidth(PrintFont font, std::string_view text) const = 0;

    // A document of named pages; false when the device would not start it (nothing is printed then).
    virtual bool BeginDocument(const std::string& name) = 0;
    virtual void BeginPage() = 0;
    virtual void EndPage() = 0;
    virtual void EndDocument() = 0;
    // Drops the document the user cancelled: whatever was sent of it does not count as printed.
    virtual void AbortDocument() = 0;

    // Text whose cell's top edge lies at `down`; x is where a left-aligned text starts or where a
    // right-aligned one ends.
    virtual void Text(int x, int down, std::string_view text, PrintFont font,
                      TextAlign align = TextAlign::Left) = 0;
    // A solid black rectangle over x0..x1 and down0..down1.
    virtual void FillRect(int x0, int down0, int x1, int down1) = 0;
};

}  // namespace tessor
