// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Makes every picture, sound and level of the game, and the icons for installing it, from
// code. The same bytes come out on every run, so the files kept in the repository can be
// checked against what this program makes now.
//
//   make_assets <data folder> <icon folder>

#include "tools/assets/Artwork.h"
#include "tools/assets/FileFormats.h"
#include "tools/assets/Levels.h"
#include "tools/assets/Sounds.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

void WriteAll(const std::filesystem::path& data, const std::filesystem::path& icons) {
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(icons);
    const std::vector<art::Picture> pictures = art::MakePictures();
    for (const art::Picture& p : pictures) {
        art::WriteFile(data / p.Name, art::EncodeBmp(p.Width, p.Height, p.Pixels));
        std::cout << (data / p.Name).string() << "\n";
    }
    for (const art::Sound& s : art::MakeSounds()) {
        art::WriteFile(data / s.Name, art::EncodeWav(art::SampleRate, s.Samples));
        std::cout << (data / s.Name).string() << "\n";
    }
    for (const art::LevelPlan& plan : art::Plans()) {
        const std::string name = "level" + std::to_string(plan.Number) + ".txt";
        const std::string text = art::LevelText(plan, pictures);
        art::WriteFile(data / name, art::Bytes(text.begin(), text.end()));
        std::cout << (data / name).string() << "\n";
    }
    for (const art::Icon& icon : art::MakeIcons()) {
        const std::string name = "kryolana-" + std::to_string(icon.Size) + ".png";
        art::WriteFile(icons / name, art::EncodePng(icon.Size, icon.Size, icon.Pixels));
        std::cout << (icons / name).string() << "\n";
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_assets <data folder> <icon folder>\n";
        return 2;
    }
    try {
        WriteAll(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "make_assets: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
