/*
 * Checks when a sound player loads its plugin and when it falls back to a beep. The fixture writes
 * a small valid wave file into a temporary folder before each test, and the tests play it, a
 * missing file, or the same file with no plugin to load.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/real_services.h"

using platform::SoundFlags::Async;
using platform::SoundFlags::NoStop;

namespace {

// A short silent wave file: 16-bit mono at 8000 Hz.
void WriteSilentWave(const QString& path) {
    QByteArray bytes;
    auto put32 = [&](quint32 v) {
        // The low byte goes first, as RIFF requires: 8000 is written as 40 1F 00 00 in hex.
        for (int i = 0; i < 4; ++i) bytes.append(char(v >> (8 * i)));
    };
    auto put16 = [&](quint16 v) {
        bytes.append(char(v));
        bytes.append(char(v >> 8));
    };
    // At two bytes a sample this is 400 samples, or 50 ms.
    const quint32 data = 800;
    bytes.append("RIFF");
    // The size counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the
    // data header, then the data.
    put32(36 + data);
    bytes.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(8000);
    put32(16000);
    put16(2);
    put16(16);
    bytes.append("data");
    put32(data);
    bytes.append(QByteArray(data, '\0'));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class WaveSoundTest : public ::testing::Test {
protected:
    void SetUp() override { WriteSilentWave(wave()); }
    QString wave() const { return folder.filePath("mpause"); }
    QTemporaryDir folder;
};

TEST_F(WaveSoundTest, LoadsThePlayerPluginAtTheFirstSound) {
    platform::WaveSound sound(QStringLiteral(QM_WAVE_PLAYER_PLUGIN));
    EXPECT_FALSE(sound.PlayerLoaded());
    EXPECT_TRUE(sound.Play(wave(), Async | NoStop));
    EXPECT_TRUE(sound.PlayerLoaded());
}

TEST_F(WaveSoundTest, AMissingFileBeepsWithoutLoadingThePlugin) {
    platform::WaveSound sound(QStringLiteral(QM_WAVE_PLAYER_PLUGIN));
    EXPECT_TRUE(sound.Play(folder.filePath("missing"), Async | NoStop));
    EXPECT_FALSE(sound.PlayerLoaded());
}

TEST_F(WaveSoundTest, WithoutThePluginEverySoundIsTheBeep) {
    platform::WaveSound sound(folder.filePath("no_such_plugin.so"));
    EXPECT_TRUE(sound.Play(wave(), Async | NoStop));
    EXPECT_TRUE(sound.Play(wave(), Async | NoStop));
    EXPECT_FALSE(sound.PlayerLoaded());
}

}  // namespace
