#pragma once
// `print --pdf` draws with the windowed program's print canvas, which needs Qt's graphics libraries. They
// live in a module of their own (tessor-cli-pdf.so) that only that command loads, so every other command
// starts without them.

#include <memory>
#include <string>

#include "print/print_canvas.h"

namespace tessor {

inline constexpr char PdfModuleFile[] = "tessor-cli-pdf.so";
// The program and the module share C++ classes: each says which build of the interface it has.
inline constexpr char PdfModuleInterface[] = "tessor-cli-pdf 1 " TESSOR_VERSION_TEXT;

// What the module exports (C names, found with dlsym).
extern "C" {
using PdfInterfaceFn = const char* (*)();
// A canvas writing an A4 PDF with no unprintable margin (page coordinates are paper coordinates); never
// null. Deleted by ClosePdfCanvasFn, which also ends the file.
using OpenPdfCanvasFn = PrintCanvas* (*)(const char* file, const char* title, int landscape);
using ClosePdfCanvasFn = void (*)(PrintCanvas*);
}
inline constexpr char PdfInterfaceSymbol[] = "TessorPdfInterface";
inline constexpr char OpenPdfCanvasSymbol[] = "TessorOpenPdfCanvas";
inline constexpr char ClosePdfCanvasSymbol[] = "TessorClosePdfCanvas";

struct PdfCanvasDeleter {
    ClosePdfCanvasFn close = nullptr;
    void operator()(PrintCanvas* canvas) const {
        if (canvas && close) close(canvas);
    }
};
using PdfCanvasPtr = std::unique_ptr<PrintCanvas, PdfCanvasDeleter>;

// Loads the module found beside the program and opens a canvas on `file`; null with *error saying why
// when the module is missing or of another build.
PdfCanvasPtr OpenPdfCanvas(const std::string& file, const std::string& title, bool landscape, std::string* error);

}  // namespace tessor
