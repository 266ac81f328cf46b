/*
 * Paints two full-screen patterns around an empty window. The block pattern lays rectangles over
 * one another from back to front, so the order of its fills decides what is seen. The grid pattern
 * works out each character from its position alone and paints no cell twice.
 */
#include "toolkit/backdrops.h"

#include "toolkit/glyphs.h"
#include "toolkit/styles.h"
#include "toolkit/video.h"

namespace toolkit {
namespace {

constexpr Area BLOCKS{2, 1, 79, SCREEN_ROWS};
constexpr Area BLOCK_WINDOW{18, 4, 62, 21};
// The window moved two columns right and one row down, so only columns 63 and 64 and row 22 of it
// stay visible.
constexpr Area BLOCK_WINDOW_SHADE{20, 5, 64, 22};

constexpr Area GRID{3, 1, 78, SCREEN_ROWS};
constexpr Area GRID_WINDOW{13, 5, 62, 21};
// Joints fall on columns 3, 6 and so on to 78. That includes 12 and 63, right beside the window;
// other bounds could leave horizontal lines with open ends.
constexpr int GRID_PITCH_COLUMNS = 3;

bool is_on_grid(int row, int column) {
    return GRID.contains(row, column) && !GRID_WINDOW.contains(row, column);
}

/// The piece that has an arm toward every neighbour on the grid.
char grid_joint(int row, int column) {
    const auto by_side = [&](char at_left_edge, char between, char at_right_edge) {
        if (!is_on_grid(row, column - 1)) {
            return at_left_edge;
        }
        return is_on_grid(row, column + 1) ? between : at_right_edge;
    };
    // The window counts as off the grid, so row 4 above it gets bottom tees and row 22 below it
    // top tees.
    if (!is_on_grid(row - 1, column)) {
        return by_side(DOUBLE_LINE.top_left, DOUBLE_LINE.top_tee, DOUBLE_LINE.top_right);
    }
    if (!is_on_grid(row + 1, column)) {
        return by_side(DOUBLE_LINE.bottom_left, DOUBLE_LINE.bottom_tee, DOUBLE_LINE.bottom_right);
    }
    return by_side(DOUBLE_LINE.left_tee, DOUBLE_LINE.crossing, DOUBLE_LINE.right_tee);
}

char grid_character(int row, int column) {
    if (!is_on_grid(row, column)) {
        return ' ';
    }
    return (column - GRID.left) % GRID_PITCH_COLUMNS == 0 ? grid_joint(row, column) : DOUBLE_LINE.horizontal;
}

}  // namespace

void draw_block_backdrop() {
    const platform::Cell blank{' ', attribute_of(print_style::backdrop)};
    fill_area({1, BLOCKS.top, BLOCKS.right, BLOCKS.bottom}, blank);
    fill_area_char(BLOCKS, glyph::BLOCK);
    fill_area(BLOCK_WINDOW_SHADE, {glyph::SHADE, platform::LIGHT_GREY_ON_BLACK});
    fill_area(BLOCK_WINDOW, blank);
}

void draw_grid_backdrop() {
    for (int row = GRID.top; row <= GRID.bottom; ++row) {
        for (int column = 1; column <= GRID.right; ++column) {
            print_at(row, column, print_style::backdrop, grid_character(row, column));
        }
    }
}

}  // namespace toolkit
