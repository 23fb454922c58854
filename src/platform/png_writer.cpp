/*
 * Turns palette-index pictures into RGBA bytes, scales them by area and hands them to libpng as
 * PNG files. write_png runs the steps in a row: to_rgba, then resample_rgba when an output size is
 * given, then write_rgba_png without the alpha channel. The icon code calls the same steps one at
 * a time. Pictures pass between them as packed vectors of four bytes a pixel, and no state is kept
 * between calls.
 */
#include "platform/png_writer.h"

#ifndef __EMSCRIPTEN__
#include <png.h>
#endif

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

using namespace gfx;

namespace plat {

namespace {

// For each new pixel along one axis: the old pixels it covers and how much
// of each (the weights of one new pixel add up to 1).
struct Cover {
  int first = 0;
  std::vector<double> weights;
};

// Gives new pixel i the stretch from i * step to (i + 1) * step of the old line and weighs an old
// pixel by its overlap divided by step. From 3 to 2 the step is 1.5: pixel 0 takes old pixels 0
// and 1 with weights 2/3 and 1/3, pixel 1 takes old pixels 1 and 2 with 1/3 and 2/3.
std::vector<Cover> covers(int from, int to) {
  std::vector<Cover> out(static_cast<size_t>(to));
  const double step = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double a = i * step, b = (i + 1) * step;
    Cover& c = out[static_cast<size_t>(i)];
    c.first = static_cast<int>(std::floor(a));
    // Rounding can put b a hair above `from`; the bound on s keeps the weights inside the old
    // line.
    for (int s = c.first; s < from && s < b; ++s) {
      const double w = (std::min<double>(s + 1, b) - std::max<double>(s, a)) / step;
      c.weights.push_back(w);
    }
  }
  return out;
}

#ifndef __EMSCRIPTEN__
// libpng's output: the file, and the reason the first write failed (an
// errno value), so that the message names it ("No space left on device").
struct PngOutput {
  FILE* file = nullptr;
  int error_number = 0;
};

void png_output_write(png_structp png, png_bytep data, size_t length) {
  auto* out = static_cast<PngOutput*>(png_get_io_ptr(png));
  if (std::fwrite(data, 1, length, out->file) != length) {
    // Saved before png_error, which does not return: it jumps away through png_fault, and the
    // clean-up calls that follow may change errno.
    out->error_number = errno;
    png_error(png, "write failed");
  }
}

void png_output_flush(png_structp png) { std::fflush(static_cast<PngOutput*>(png_get_io_ptr(png))->file); }

// libpng's faults come back to write_rgba_png, which words the message: its
// own "libpng error" lines would say the same twice.
void png_fault(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void png_warning_ignored(png_structp, png_const_charp) {}
#endif

}  // namespace

// `stride` is the distance between rows in `indices`, so part of a wider picture can be taken: the
// icon reads its columns from rows kScreenWidth apart.
std::vector<uint8_t> to_rgba(const uint8_t* indices, int width, int height, int stride, const gfx::Rgb* palette,
                             int transparent) {
  std::vector<uint8_t> out(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The mask keeps the index within 0..15, so the default `transparent` of -1 matches no
      // pixel.
      const int i = indices[static_cast<size_t>(y) * stride + x] & 15;
      uint8_t* p = &out[(static_cast<size_t>(y) * width + x) * 4];
      p[0] = palette[i].r;
      p[1] = palette[i].g;
      p[2] = palette[i].b;
      p[3] = i == transparent ? 0 : 255;
    }
  return out;
}

std::vector<uint8_t> resample_rgba(const std::vector<uint8_t>& rgba, int width, int height, int out_width,
                                   int out_height) {
  if (out_width == width && out_height == height) return rgba;
  const std::vector<Cover> cx = covers(width, out_width), cy = covers(height, out_height);
  std::vector<uint8_t> out(static_cast<size_t>(out_width) * out_height * 4);
  for (int y = 0; y < out_height; ++y)
    for (int x = 0; x < out_width; ++x) {
      double sum[4] = {0, 0, 0, 0};
      const Cover& vy = cy[static_cast<size_t>(y)];
      const Cover& vx = cx[static_cast<size_t>(x)];
      for (size_t j = 0; j < vy.weights.size(); ++j)
        for (size_t i = 0; i < vx.weights.size(); ++i) {
          const double w = vy.weights[j] * vx.weights[i];
          const uint8_t* p = &rgba[((static_cast<size_t>(vy.first) + j) * width + vx.first + i) * 4];
          // Weighting by alpha keeps the colour under transparent pixels out of the edges: half
          // opaque blue and half transparent magenta give pure blue with alpha 128 (127.5
          // rounded).
          const double a = w * p[3];
          sum[0] += a * p[0];
          sum[1] += a * p[1];
          sum[2] += a * p[2];
          sum[3] += a;
        }
      uint8_t* q = &out[(static_cast<size_t>(y) * out_width + x) * 4];
      for (int k = 0; k < 3; ++k) q[k] = sum[3] > 0 ? static_cast<uint8_t>(std::lround(sum[k] / sum[3])) : 0;
      q[3] = static_cast<uint8_t>(std::lround(std::min(255.0, sum[3])));
    }
  return out;
}

#ifdef __EMSCRIPTEN__
// The page has no files: a screenshot (headless runs only) or an icon cannot
// be written.
bool write_rgba_png(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height, bool alpha,
                    std::string& error) {
  error = path + ": the browser version writes no files";
  return false;
}
#else
bool write_rgba_png(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height, bool alpha,
                    std::string& error) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  // On the heap: the write function changes it between setjmp and longjmp.
  const std::unique_ptr<PngOutput> output(new PngOutput{f, 0});
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, png_fault, png_warning_ignored);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    std::fclose(f);
    error = path + ": out of memory";
    return false;
  }
  const int channels = alpha ? 4 : 3;
  // Built before setjmp, so that a longjmp does not skip its construction and its memory is freed
  // on either return.
  std::vector<png_byte> row(static_cast<size_t>(width) * channels);
  // Faults in the libpng calls below land here through png_fault with a nonzero value, and this
  // branch must then free libpng's structs and close the file.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    error = path + ": " + (output->error_number ? std::strerror(output->error_number) : "write failed");
    return false;
  }
  png_set_write_fn(png, output.get(), png_output_write, png_output_flush);
  png_set_IHDR(png, info, width, height, 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    const uint8_t* src = &rgba[static_cast<size_t>(y) * width * 4];
    // Source pixels are four bytes apart whatever `alpha` says; without it the fourth byte is
    // dropped, so pixel 2 goes from src[8..10] to row[6..8].
    for (int x = 0; x < width; ++x)
      for (int k = 0; k < channels; ++k) row[static_cast<size_t>(x) * channels + k] = src[x * 4 + k];
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may reach the disk only now, so a full disk can first show up here.
  if (std::fclose(f) != 0) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}
#endif

bool write_png(const std::string& path, const uint8_t* indices, int width, int height, const gfx::Rgb* palette,
               std::string& error, int out_width, int out_height) {
  std::vector<uint8_t> rgba = to_rgba(indices, width, height, width, palette);
  // Both sizes must be positive; width and height then take the new values, since the writer needs
  // the scaled picture's size.
  if (out_width > 0 && out_height > 0) {
    rgba = resample_rgba(rgba, width, height, out_width, out_height);
    width = out_width;
    height = out_height;
  }
  return write_rgba_png(path, rgba, width, height, false, error);
}

}  // namespace plat
