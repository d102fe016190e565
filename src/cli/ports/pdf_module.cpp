/*
 * Loads the PDF module, looks up its open and close functions, and returns the opened canvas in a
 * unique pointer whose deleter calls the module's close function, which also ends the file.
 */
#include "cli/ports/pdf_module.h"

#include <dlfcn.h>

#include "cli/ports/module_loader.h"

namespace tessor {

PdfCanvasPtr OpenPdfCanvas(const std::string& file, const std::string& title, bool landscape, std::string* error) {
    void* module = LoadModule(PdfModuleFile, PdfInterfaceSymbol, PdfModuleInterface,
                              "PDF output cannot be written", error);
    if (!module) return nullptr;
    const auto open = reinterpret_cast<OpenPdfCanvasFn>(::dlsym(module, OpenPdfCanvasSymbol));
    const auto close = reinterpret_cast<ClosePdfCanvasFn>(::dlsym(module, ClosePdfCanvasSymbol));
    if (!open || !close) {
        *error = std::string("PDF output cannot be written: ") + PdfModuleFile + " is damaged";
        return nullptr;
    }
    // The landscape flag crosses the C boundary as an int: 1 for landscape, 0 for portrait.
    return PdfCanvasPtr(open(file.c_str(), title.c_str(), landscape ? 1 : 0), PdfCanvasDeleter{close});
}

}  // namespace tessor
