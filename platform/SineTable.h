// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Written by tools/make_sine_table.cpp: change that, not this.

#include <cstdint>

namespace sine_table {

// pi/180 rounded to 64 bits is RadiansPerDegree * 2^-69.
constexpr std::uint64_t RadiansPerDegree = 0x8efa351294e9c8aeu;
// That rounding's error, (RadiansPerDegree * 2^-69 - pi/180) * 2^192 rounded.
constexpr bool RoundingErrorNegative = true;
// A rounding to a multiple of 2^-69 is off by less than 2^-69, which scaled by 2^192 is below
// 2^123, so the error's size fits in these two 64-bit words, 128 bits in all; its sign is kept
// apart in RoundingErrorNegative rather than in the words.
constexpr std::uint64_t RoundingError[2] = {0x00762fb374a42e26u, 0xc805bd77a80daf36u};

// sin(D degrees) * 2^126 rounded, for D from 0 to 90, high half first.
// clang-format off
constexpr std::uint64_t SineOfDegree[91][2] = {
    {0x0000000000000000u, 0x0000000000000000u},
    {0x011df0b2b89dd1e5u, 0x60d35a0521e1e5bdu},
    {0x023bcb193efb84ebu, 0x514d657ffd2600d0u},
    {0x035978e91df921b7u, 0x2a9b57c180e919b5u},
    {0x0476e3db5a9449f8u, 0x551c88e40a87d4e7u},
    {0x0593f5ae30a040a3u, 0x74a3fae32d239cb4u},
    {0x06b09826cf15db02u, 0x8c4f1129dc6be2b9u},
    {0x07ccb51313d8b4d7u, 0x1db46a5c3e9df6afu},
    {0x08e8364b46cf0c9cu, 0xe41cc5da7ce1a165u},
    {0x0a0305b3d429ba80u, 0x3b98a21fb99388ddu},
    {0x0b1d0d3f05b9c4d1u, 0x773f838d907268cbu},
    {0x0c3636eebb3127a5u, 0x1e1787519eeb1b4eu},
    {0x0d4e6cd6212c7ae6u, 0xc1ba7b7e12f5f8d7u},
    {0x0e65991b66e33a67u, 0x35e384f06dccbd8du},
    {0x0f7ba5f9725c8e5du, 0x784e41212eef720bu},
    {0x10907dc193069069u, 0x7b13714fd4a154bbu},
    {0x11a40add328e2966u, 0xf232ee48940e24e1u},
    {0x12b637cf83d5c741u, 0xbb868702ddddf3e4u},
    {0x13c6ef372fe94f82u, 0xbe73980c0b9db907u},
    {0x14d61bd000cddb70u, 0x49547df7020ca6f6u},
    {0x15e3a8748a0bf55cu, 0xdc6992bf2f599f15u},
    {0x16ef801fced33c17u, 0xa7c2ec0e89012541u},
    {0x17f98deee596815fu, 0x39c887f6d347d8a3u},
    {0x1901bd2298ffaab5u, 0x3a0cc985dea1be25u},
    {0x1a07f921061ad0fdu, 0x9fed4e1ecbf114c5u},
    {0x1b0c2d77379852e8u, 0x7b407e97404733bdu},
    {0x1c0e45dabe05c83eu, 0xc95da58b321bed55u},
    {0x1d0e2e2b44de00c4u, 0x6a5dc1bb2b0e6b5bu},
    {0x1e0bd27424507876u, 0x5fc44c710abc29ebu},
    {0x1f071eedefa0ec78u, 0x238236228a6978eeu},
    {0x2000000000000000u, 0x0000000000000000u},
    {0x20f66241fbbe26fbu, 0x924dcddca4eaae62u},
    {0x21ea327d59ba54f5u, 0x8925427d2f3a86d9u},
    {0x22db5daee0ee39f6u, 0x98863a1134309065u},
    {0x23c9d10823fa24a7u, 0x9d5d3d2a56dfe9f6u},
    {0x24b579f0f892f0dcu, 0x02c1091b5c3c86fau},
    {0x259e4608eab4bbdbu, 0x684cb5ba6be66c2cu},
    {0x26842328ab7d6c39u, 0xe63bcf031ead2c37u},
    {0x2766ff637b9271c8u, 0x81f0258b08c32c3bu},
    {0x2846c90890f57b1cu, 0xb1199c0e45c8298au},
    {0x29236ea4782c3957u, 0x3af9cc341f521112u},
    {0x29fcdf02709fa829u, 0x4254f6de3d731129u},
    {0x2ad3092dc417af92u, 0x8044306cd0e8c748u},
    {0x2ba5dc731938566eu, 0x46202569d04cc873u},
    {0x2c754861c0e62096u, 0x1eac1519f5ab9916u},
    {0x2d413cccfe779921u, 0x165f626cdd52afa8u},
    {0x2e09a9cd4a9a710du, 0xe0ec0694b72e5dd3u},
    {0x2ece7fc190d3046cu, 0x2733478410cbba8bu},
    {0x2f8faf50677d83d6u, 0x053347c807a7871cu},
    {0x304d296942386db5u, 0xbc57d9403f1e9d4au},
    {0x3106df459ea07264u, 0x4eb54147a0ee259fu},
    {0x31bcc26a2b464f9bu, 0x67e2276167b1fc15u},
    {0x326ec4a7e8c7a2f6u, 0xd00a3cb52748673eu},
    {0x331cd81d44f4284eu, 0xa88f13f20427ff95u},
    {0x33c6ef372fe94f82u, 0xbe73980c0b9db907u},
    {0x346cfcb22b0e8dd7u, 0x121bf5070b16c296u},
    {0x350ef39b51dd4938u, 0xe77bd340d6160d7cu},
    {0x35acc7515c5fb7a0u, 0xbdd831c9552f79a6u},
    {0x36466b859b528a3eu, 0xca1c6a85ea44fc5au},
    {0x36dbd43cedd5bb2bu, 0x3199fce8a9d3991fu},
    {0x376cf5d0b09954e7u, 0x64ae85ae0f170771u},
    {0x37f9c4efa6738d10u, 0x926d56edcbb57edcu},
    {0x3882369eda4e0f2au, 0x1b69d005e76afd2bu},
    {0x3906403a7a58d957u, 0xe873898ad618935cu},
    {0x3985d776ac719331u, 0x3c985c24e09de262u},
    {0x3a00f2605baece7au, 0x86bfefea383a5f4au},
    {0x3a77875dfeff2a85u, 0x4ac2a935e8099bbfu},
    {0x3ae98d3058ccdd25u, 0xc6437e4e42c5f644u},
    {0x3b56faf32f96af93u, 0xb427028fa42a08a4u},
    {0x3bbfc81dff700a1bu, 0xa37ac981214584f3u},
    {0x3c23ec84a45a3735u, 0xc5f4c4d531608e6au},
    {0x3c836057fd69955au, 0xda6f6091de09b898u},
    {0x3cde1c2688a9febcu, 0xc6edc3461a9d7ff2u},
    {0x3d3418dcf7b63ed3u, 0x5d16cc747e987818u},
    {0x3d854fc6bcf6ff6bu, 0x593a47b5e61dcfdfu},
    {0x3dd1ba8e917e298au, 0x9172d3bcb1f40462u},
    {0x3e19533ef37449fdu, 0x10df036289b9bdf6u},
    {0x3e5c14429d0e1db0u, 0x01a6ac6cae2abc57u},
    {0x3e99f864f400ff15u, 0x3eb7c878dc86804eu},
    {0x3ed2fad2716d8399u, 0x8ba974d53f7fb820u},
    {0x3f07171902382eb4u, 0x17635ef34eabb028u},
    {0x3f3649285fc8b734u, 0x58dc881ccec94ecbu},
    {0x3f608d526128f327u, 0xbbb8ad81dc0b04deu},
    {0x3f85e04b447d16efu, 0x20489888fd4eea5cu},
    {0x3fa63f29f0cf8cd9u, 0x083a03d937d780f1u},
    {0x3fc1a768302b43c4u, 0x7e0187b29c83bab7u},
    {0x3fd816e2e1ffece6u, 0x66bae2b588fbd74cu},
    {0x3fe98bda25cc3abbu, 0x02e3fbcc5f3efbc0u},
    {0x3ff604f17e0acd6bu, 0xe8e98eee39f6b0c4u},
    {0x3ffd812feb5f1373u, 0xb5d003ff2f542750u},
    {0x4000000000000000u, 0x0000000000000000u},
};
// clang-format on

} // namespace sine_table
