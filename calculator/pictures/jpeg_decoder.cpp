#include "calculator/pictures/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <new>
#include <string>

#include <jerror.h>
#include <jpeglib.h>

namespace skarvel {

EJPEG::EJPEG(int messageCode)
    : Exception("JPEG error #" + std::to_string(messageCode)), messageCode_(messageCode)
{
}

namespace {

// The library's error manager, extended by the place a fatal error returns to.
struct ErrorManager {
    jpeg_error_mgr library; // first, so the library's pointer is also ours
    std::jmp_buf escape;
};

// A fatal error leaves the library by longjmp back into the phase that called
// it; exceptions never pass through the library's C frames.
[[noreturn]] void EscapeFromLibrary(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->escape, 1);
}

// Warnings and trace messages are dropped.
void DropMessage(j_common_ptr, int) {}
void DropOutput(j_common_ptr) {}

// One decompressor from creation to destruction.
class Decompressor {
  public:
    Decompressor()
    {
        info_.err = jpeg_std_error(&errors_.library);
        errors_.library.error_exit = EscapeFromLibrary;
        errors_.library.emit_message = DropMessage;
        errors_.library.output_message = DropOutput;
    }
    ~Decompressor() { Destroy(); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    // Safe to call more than once, and after a failed creation.
    void Destroy() noexcept { jpeg_destroy_decompress(&info_); }

    jpeg_decompress_struct& Info() { return info_; }
    ErrorManager& Errors() { return errors_; }

  private:
    ErrorManager errors_{};
    jpeg_decompress_struct info_{};
};

enum class Stage { Header, Start };

// The library phases. They hold no C++ objects, so a longjmp back to their
// setjmp skips no destructor. Each returns 0, or the message number of the
// fatal error that ended it.

int Open(jpeg_decompress_struct* info, ErrorManager* errors, const unsigned char* data, unsigned long size,
         Stage stage)
{
    if (setjmp(errors->escape) != 0) {
        return errors->library.msg_code;
    }
    jpeg_create_decompress(info);
    jpeg_mem_src(info, data, size);
    jpeg_read_header(info, TRUE);
    if (info->image_width > LargestJpegSide || info->image_height > LargestJpegSide) {
        errors->library.msg_code = JERR_IMAGE_TOO_BIG;
        errors->library.msg_parm.i[0] = LargestJpegSide;
        (*errors->library.error_exit)(reinterpret_cast<j_common_ptr>(info));
    }
    if (stage == Stage::Start) {
        info->scale_num = 1;
        info->scale_denom = 1;
        info->dct_method = JDCT_FLOAT;
        info->do_block_smoothing = TRUE;
        info->out_color_space = JCS_RGB;
        info->quantize_colors = FALSE;
        jpeg_start_decompress(info);
    }
    return 0;
}

int ReadRows(jpeg_decompress_struct* info, ErrorManager* errors, unsigned char* firstRow,
             std::ptrdiff_t rowStride)
{
    if (setjmp(errors->escape) != 0) {
        return errors->library.msg_code;
    }
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = firstRow + static_cast<std::ptrdiff_t>(info->output_scanline) * rowStride;
        jpeg_read_scanlines(info, &row, 1);
    }
    jpeg_finish_decompress(info);
    return 0;
}

void Check(Decompressor& decompressor, int messageCode)
{
    if (messageCode != 0) {
        decompressor.Destroy();
        throw EJPEG(messageCode);
    }
}

} // namespace

QSize ReadJpegSize(std::span<const unsigned char> jfif)
{
    Decompressor decompressor;
    Check(decompressor,
          Open(&decompressor.Info(), &decompressor.Errors(), jfif.data(), jfif.size(), Stage::Header));
    return QSize(static_cast<int>(decompressor.Info().image_width),
                 static_cast<int>(decompressor.Info().image_height));
}

QImage DecodeJpeg(std::span<const unsigned char> jfif)
{
    Decompressor decompressor;
    jpeg_decompress_struct& info = decompressor.Info();
    Check(decompressor, Open(&info, &decompressor.Errors(), jfif.data(), jfif.size(), Stage::Start));

    QImage image(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                 QImage::Format_RGB888);
    if (image.isNull()) {
        throw std::bad_alloc();
    }
    Check(decompressor, ReadRows(&info, &decompressor.Errors(), image.bits(), image.bytesPerLine()));
    return image;
}

} // namespace skarvel
