// Writes a PNG of one grey that claims far more memory than its file takes: a 20000 x 20000
// picture compresses to well under a megabyte, and decoded it fills 1.6 GB.
//
//   ambrel_huge_png FILE WIDTH HEIGHT
#include <cstdio>
#include <cstdlib>
#include <png.h>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: ambrel_huge_png FILE WIDTH HEIGHT\n");
        return 2;
    }
    const auto width = png_uint_32(std::strtoul(argv[2], nullptr, 10));
    const auto height = png_uint_32(std::strtoul(argv[3], nullptr, 10));
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out || width == 0 || height == 0)
        return 1;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (!png || !info || setjmp(png_jmpbuf(png)))
        return 1;
    png_init_io(png, out);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
        PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    const std::vector<png_byte> row(width, 0xC0);
    for (png_uint_32 y = 0; y < height; ++y)
        png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(out) == 0 ? 0 : 1;
}
