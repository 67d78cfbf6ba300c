// Feeds level files to the level loader the way a shared level reaches the game: the input is
// written as a level file into a private working folder that holds a few pictures of our own,
// and the game record plays it. The game then goes on in whatever state the load left, as it
// does after an error box: enemies fly, the player moves and eats, the scene is drawn.
// Errors the game raises are fine; crashes, leaks, undefined behaviour, hangs and huge
// allocations are not. An input that ends in a zero byte goes on with zero bytes far past
// anything the reader takes, in a sparse file: an endless level file.

#include "FuzzCheck.h"
#include "engine/GameEngine.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

void PutLE(std::string& Out, std::uint32_t Value, int Bytes) {
    for (int i = 0; i < Bytes; ++i) {
        Out.push_back(static_cast<char>((Value >> (8 * i)) & 0xFF));
    }
}

// A bottom-up bitmap with a 40-byte header. Bits 24 takes Rows as $00BBGGRR colours; 1, 4 and
// 8 take them as palette indexes into Palette.
std::string Bitmap(int Width, int Height, int Bits, const std::vector<std::uint32_t>& Palette,
                   const std::vector<std::uint32_t>& Rows) {
    const int stride = (Width * Bits + 31) / 32 * 4;
    const int offset = 54 + 4 * static_cast<int>(Palette.size());
    std::string out = "BM";
    PutLE(out, static_cast<std::uint32_t>(offset + stride * Height), 4);
    PutLE(out, 0, 4);
    PutLE(out, static_cast<std::uint32_t>(offset), 4);
    PutLE(out, 40, 4);
    PutLE(out, static_cast<std::uint32_t>(Width), 4);
    PutLE(out, static_cast<std::uint32_t>(Height), 4);
    PutLE(out, 1, 2);
    PutLE(out, static_cast<std::uint32_t>(Bits), 2);
    PutLE(out, 0, 4);
    PutLE(out, static_cast<std::uint32_t>(stride * Height), 4);
    PutLE(out, 2835, 4);
    PutLE(out, 2835, 4);
    PutLE(out, static_cast<std::uint32_t>(Palette.size()), 4);
    PutLE(out, 0, 4);
    for (const std::uint32_t colour : Palette) {
        PutLE(out, (colour >> 16 & 0xFF) | (colour & 0xFF00) | (colour & 0xFF) << 16, 4);
    }
    for (int y = Height - 1; y >= 0; --y) {
        std::string row(static_cast<std::size_t>(stride), '\0');
        for (int x = 0; x < Width; ++x) {
            const std::uint32_t value = Rows[static_cast<std::size_t>(y * Width + x)];
            if (Bits == 24) {
                row[static_cast<std::size_t>(x * 3)] = static_cast<char>(value >> 16 & 0xFF);
                row[static_cast<std::size_t>(x * 3 + 1)] = static_cast<char>(value >> 8 & 0xFF);
                row[static_cast<std::size_t>(x * 3 + 2)] = static_cast<char>(value & 0xFF);
            } else {
                const int bit = x * Bits;
                const int shift = 8 - Bits - bit % 8;
                row[static_cast<std::size_t>(bit / 8)] = static_cast<char>(
                    row[static_cast<std::size_t>(bit / 8)] | static_cast<int>(value) << shift);
            }
        }
        out += row;
    }
    return out;
}

// A large picture in a small file, 8-bit run-length encoded: bands of two colours, so that a
// level can ask for many big pictures without the harness writing megabytes.
std::string BigRlePicture(int Side) {
    std::string pixels;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; x += 255) {
            pixels.push_back(static_cast<char>(std::min(255, Side - x)));
            pixels.push_back(static_cast<char>((x / 255 + y / 64) % 2));
        }
        pixels += std::string("\0\0", 2); // end of line
    }
    pixels += std::string("\0\1", 2); // end of picture
    std::string out = "BM";
    const int offset = 54 + 2 * 4;
    PutLE(out, static_cast<std::uint32_t>(offset + static_cast<int>(pixels.size())), 4);
    PutLE(out, 0, 4);
    PutLE(out, static_cast<std::uint32_t>(offset), 4);
    PutLE(out, 40, 4);
    PutLE(out, static_cast<std::uint32_t>(Side), 4);
    PutLE(out, static_cast<std::uint32_t>(Side), 4);
    PutLE(out, 1, 2);
    PutLE(out, 8, 2);
    PutLE(out, 1, 4); // RLE8
    PutLE(out, static_cast<std::uint32_t>(pixels.size()), 4);
    PutLE(out, 2835, 4);
    PutLE(out, 2835, 4);
    PutLE(out, 2, 4);
    PutLE(out, 0, 4);
    PutLE(out, 0x00203040, 4);
    PutLE(out, 0x00E0D0C0, 4);
    return out + pixels;
}

// A picture whose colours or indexes run through 0..Count-1, so no two neighbours match and
// transparency has something to leave out.
std::vector<std::uint32_t> Pattern(int Width, int Height, std::uint32_t Count,
                                   std::uint32_t Scale) {
    std::vector<std::uint32_t> rows;
    for (int i = 0; i < Width * Height; ++i) {
        rows.push_back(static_cast<std::uint32_t>(i) % Count * Scale);
    }
    return rows;
}

void WriteFile(const std::string& Name, const std::string& Bytes) {
    std::ofstream(Name, std::ios::binary) << Bytes;
}

// A level that loads: the record the input replaces holds sprites of its own.
constexpr const char* BaseLevel = "back.bmp\n"
                                  "3\n"
                                  "food.bmp\n"
                                  "player.bmp\n"
                                  "enemy.bmp\n"
                                  "2\n"
                                  "10 20 45 3\n"
                                  "300 50 200 5\n";
constexpr const char* BaseLevelFile = "level1.txt";
constexpr const char* InputLevelFile = "level2.txt";

// The private working folder, made once per process: the pictures that the input may name,
// and a few files, a folder, a named pipe and a device that are not pictures at all.
class Workshop {
public:
    Workshop() : previous_(std::filesystem::current_path()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kryolana-fuzz-XXXXXX").string();
        Require(mkdtemp(pattern.data()) != nullptr, "a private working folder");
        path_ = pattern;
        std::filesystem::current_path(path_);

        const std::vector<std::uint32_t> grey = {0x000000, 0x808080, 0xC0C0C0, 0xFFFFFF};
        WriteFile("back.bmp", Bitmap(40, 30, 24, {}, Pattern(40, 30, 7, 0x102030)));
        WriteFile("food.bmp", Bitmap(6, 6, 8, grey, Pattern(6, 6, 4, 1)));
        WriteFile("player.bmp", Bitmap(10, 10, 24, {}, Pattern(10, 10, 5, 0x332211)));
        WriteFile("enemy.bmp", Bitmap(8, 8, 1, {0x000000, 0xFFFFFF}, Pattern(8, 8, 2, 1)));
        WriteFile("Ice.Bmp", Bitmap(5, 3, 4, grey, Pattern(5, 3, 3, 1)));
        for (const char* countdown : {"cas1.bmp", "cas2.bmp", "cas3.bmp"}) {
            WriteFile(countdown, Bitmap(21, 12, 24, {}, Pattern(21, 12, 3, 0x405060)));
        }
        WriteFile("big.bmp", BigRlePicture(512));
        WriteFile("empty.bmp", "");
        WriteFile("short.bmp", "BM\x10");
        WriteFile("bad.bmp", "GIF89a, not a bitmap at all");
        std::filesystem::create_directory("dir");
        WriteFile("dir/food.bmp", Bitmap(3, 3, 24, {}, Pattern(3, 3, 9, 0x0F0F0F)));
        Require(mkfifo("pipe.bmp", 0600) == 0, "a named pipe");
        std::filesystem::create_symlink("/dev/zero", "zero.bmp");
        WriteFile(BaseLevelFile, BaseLevel);
        // Level files that are no regular files are refused at once, without blocking.
        Require(mkfifo("pipe.txt", 0600) == 0, "a named pipe");
        std::filesystem::create_symlink("/dev/zero", "zero.txt");
        for (const char* name : {"pipe.txt", "zero.txt", "dir"}) {
            TCanvas canvas(FieldSize, FieldSize);
            THra game(0, 0, &canvas);
            try {
                game.StartLevel(name);
                Require(false, "a level file that is not a regular file is refused");
            } catch (const EInOutError& error) {
                Require(error.Message() == "File access denied",
                        "a level file that is not a regular file is refused");
            }
        }
    }
    ~Workshop() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// The first food that is still there, or the middle of the field.
std::pair<std::int32_t, std::int32_t> SomeFood(const THra& Game) {
    for (const auto& food : Game.Foods) {
        if (food) {
            return {food->X, food->Y};
        }
    }
    return {FieldSize / 2, FieldSize / 2};
}

// One tick of the game timer and one mouse move, as the window would deliver them.
void Tick(THra& Game, std::int32_t MouseX, std::int32_t MouseY) {
    try {
        bool hit = false;
        Game.MoveEnemies(hit);
    } catch (const Exception&) {
    }
    try {
        bool cleared = false;
        Game.MovePlayer(MouseX, MouseY, cleared);
    } catch (const Exception&) {
    }
}

// Each tick redraws the whole field, the bulk of the time per input, so two ticks must do:
// one in play with the mouse on some food, one in the grace time at the field's far corner.
void PlayOn(THra& Game) {
    Game.Phase = phase::Play;
    const auto [foodX, foodY] = SomeFood(Game);
    Tick(Game, foodX, foodY);
    Game.Phase = phase::Grace;
    Tick(Game, FieldSize - 1, FieldSize - 1);
}

void Load(THra& Game, const char* FileName) {
    try {
        Game.StartLevel(FileName);
    } catch (const Exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    static const Workshop workshop;
    WriteFile(InputLevelFile, std::string(reinterpret_cast<const char*>(Data), Size));
    if (Size > 0 && Data[Size - 1] == 0) {
        std::filesystem::resize_file(InputLevelFile, Size + (std::uintmax_t{64} << 20));
    }
    // Every drawing whitens the whole surface first, so one surface serves every input.
    static TCanvas canvas(FieldSize, FieldSize);
    RandSeed = 20240229;

    // A fresh record, as the intro scene starts: a failure may leave it without a player.
    {
        THra game(0, 0, &canvas);
        Load(game, InputLevelFile);
        PlayOn(game);
    }
    // A record in the middle of a game: a failure leaves some of the old level behind.
    THra game(3, 0, &canvas);
    game.StartLevel(BaseLevelFile);
    Require(game.Foods.size() == 3 && game.Enemies.size() == 2, "the base level loads");
    Load(game, InputLevelFile);
    PlayOn(game);
    return 0;
}
