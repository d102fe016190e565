/*
 * Implements PrintCanvas in memory for tests. The metric calls return fixed numbers. Text and
 * FillRect append an Item tagged with the current page count, and the document calls only set
 * flags or counters. Afterwards a test reads the drawing back through items, Rects and FindText.
 */
#pragma once
// A canvas that records what is drawn, with the metrics of a fixed-pitch font: every character of a font
// has the same width.

#include <string>
#include <vector>

#include "print/print_canvas.h"

namespace tessor::test {

class RecordingCanvas final : public PrintCanvas {
  public:
    struct Item {
        int page;
        bool rect;
        int x0, down0, x1, down1;  // a text's x0/down0 only
        std::string text;
        PrintFont font;
        TextAlign align;
    };

    PageSize page{2000, 2870};
    // Setting startFails makes BeginDocument return false.
    bool startFails = false;
    std::vector<Item> items;
    int pages = 0;
    bool ended = false, aborted = false;

    PageSize Page() const override { return page; }
    // SmallBold lines are 36 high; every other font is 42.
    int TextHeight(PrintFont font) const override { return font == PrintFont::SmallBold ? 36 : 42; }
    int TextWidth(PrintFont font, std::string_view text) const override {
        // Width is the character count times the pitch: "ABC" is 3 * 22 = 66 in a normal font and
        // 3 * 19 = 57 in SmallBold.
        return static_cast<int>(text.size()) * (font == PrintFont::SmallBold ? 19 : 22);
    }
    bool BeginDocument(const std::string&) override { return !startFails; }
    void BeginPage() override { ++pages; }
    void EndPage() override {}
    void EndDocument() override { ended = true; }
    void AbortDocument() override { aborted = true; }
    void Text(int x, int down, std::string_view text, PrintFont font, TextAlign align) override {
        // page is the number of BeginPage calls so far: anything drawn before the first BeginPage
        // carries 0, and the first page carries 1.
        items.push_back({pages, false, x, down, 0, 0, std::string(text), font, align});
    }
    void FillRect(int x0, int down0, int x1, int down1) override {
        items.push_back({pages, true, x0, down0, x1, down1, {}, PrintFont::Normal, TextAlign::Left});
    }

    std::vector<Item> Rects() const {
        std::vector<Item> r;
        for (const auto& i : items)
            if (i.rect) r.push_back(i);
        return r;
    }
    // Returns the first text item in drawing order whose string matches exactly. The pointer is
    // into items, so a later draw that grows the vector invalidates it.
    const Item* FindText(const std::string& text) const {
        for (const auto& i : items)
            if (!i.rect && i.text == text) return &i;
        return nullptr;
    }
};

}  // namespace tessor::test
