#include "tools/autoplay/report_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

namespace tools::autoplay {
namespace {

struct Rgb {
    unsigned char r, g, b;
};
constexpr Rgb kBackground{250, 248, 242}, kAxis{60, 60, 70}, kGrid{222, 220, 212}, kCoins{232, 178, 46},
    kGun{47, 111, 235};

// Digits 0-9, three pixels wide and five high, a row a nibble (high bit on the left).
constexpr unsigned char kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};
// The few letters the legend spells, in the same font.
struct Letter {
    char name;
    unsigned char rows[5];
};
constexpr Letter kLetters[] = {
    {'C', {7, 4, 4, 4, 7}}, {'G', {7, 4, 5, 5, 7}}, {'I', {7, 2, 2, 2, 7}}, {'N', {6, 5, 5, 5, 5}},
    {'O', {7, 5, 5, 5, 7}}, {'S', {7, 4, 7, 1, 7}}, {'U', {5, 5, 5, 5, 7}},
};

const unsigned char* Glyph(char ch) {
    if (ch >= '0' && ch <= '9') return kDigits[ch - '0'];
    for (const Letter& letter : kLetters)
        if (letter.name == ch) return letter.rows;
    return nullptr;  // a blank
}

class Canvas {
public:
    Canvas(int w, int h) : image_{w, h, std::vector<unsigned char>(static_cast<size_t>(w) * h * 4)} {
        Fill(0, 0, w, h, kBackground);
    }
    void Pixel(int x, int y, Rgb c) {
        if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
        unsigned char* p = &image_.rgba[(static_cast<size_t>(y) * image_.width + x) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
    }
    void Fill(int x0, int y0, int x1, int y1, Rgb c) {
        for (int y = std::min(y0, y1); y < std::max(y0, y1); ++y)
            for (int x = std::min(x0, x1); x < std::max(x0, x1); ++x) Pixel(x, y, c);
    }
    // A line `thickness` pixels wide.
    void Line(int x0, int y0, int x1, int y1, Rgb c, int thickness) {
        const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= steps; ++i) {
            const float t = steps ? static_cast<float>(i) / steps : 0;
            const int x = static_cast<int>(std::lround(x0 + t * (x1 - x0)));
            const int y = static_cast<int>(std::lround(y0 + t * (y1 - y0)));
            Fill(x - thickness / 2, y - thickness / 2, x + (thickness + 1) / 2, y + (thickness + 1) / 2, c);
        }
    }
    // A whole number in the pixel font, `scale` screen pixels a font pixel; (x, y) is its top left,
    // or its top right when `alignRight`.
    void Number(long value, int x, int y, Rgb c, int scale, bool alignRight = false) {
        Text(std::to_string(std::max(0L, value)), x, y, c, scale, alignRight);
    }
    // Digits and the legend's capitals; returns the x after the last character.
    int Text(const std::string& text, int x, int y, Rgb c, int scale, bool alignRight = false) {
        const int advance = 4 * scale;
        if (alignRight) x -= static_cast<int>(text.size()) * advance - scale;
        for (char ch : text) {
            if (const unsigned char* glyph = Glyph(ch))
                for (int row = 0; row < 5; ++row)
                    for (int col = 0; col < 3; ++col)
                        if (glyph[row] & (4 >> col))
                            Fill(x + col * scale, y + row * scale, x + (col + 1) * scale, y + (row + 1) * scale, c);
            x += advance;
        }
        return x;
    }
    ChartImage Take() { return std::move(image_); }

private:
    ChartImage image_;
};

// A round top for a scale: 1, 2 or 5 times a power of ten, at least `value`.
double NiceTop(double value) {
    if (value <= 0) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (double step : {1.0, 2.0, 5.0, 10.0})
        if (step * power >= value) return step * power;
    return 10 * power;
}

}  // namespace

int GunStrength(const LevelRow& row) {
    int total = 0;
    std::istringstream pins(row.pinPowers);
    for (int power; pins >> power;) total += power;
    return row.hands * total;
}

ChartImage DrawReportChart(const std::vector<LevelRow>& rows, int width, int height) {
    Canvas canvas(width, height);
    const int left = 70, right = width - 70, top = 40, bottom = height - 50;
    double coinsTop = 0, gunTop = 0;
    for (const LevelRow& r : rows) {
        coinsTop = std::max(coinsTop, static_cast<double>(r.coinsEarned));
        gunTop = std::max(gunTop, static_cast<double>(GunStrength(r)));
    }
    coinsTop = NiceTop(coinsTop);
    gunTop = NiceTop(gunTop);

    for (int q = 0; q <= 4; ++q) {
        const int y = bottom - (bottom - top) * q / 4;
        canvas.Line(left, y, right, y, q ? kGrid : kAxis, q ? 1 : 2);
    }
    canvas.Line(left, top, left, bottom, kCoins, 3);
    canvas.Line(right, top, right, bottom, kGun, 3);
    canvas.Number(static_cast<long>(coinsTop), left - 8, top - 6, kCoins, 3, true);
    canvas.Number(static_cast<long>(gunTop), right + 8, top - 6, kGun, 3);
    canvas.Number(0, left - 8, bottom - 8, kAxis, 3, true);
    // The legend: a gold square for coins, a blue one for the gun, each with its word.
    canvas.Fill(left + 10, 12, left + 28, 30, kCoins);
    const int gunAt = canvas.Text("COINS", left + 36, 14, kAxis, 3) + 24;
    canvas.Fill(gunAt, 12, gunAt + 18, 30, kGun);
    canvas.Text("GUN", gunAt + 26, 14, kAxis, 3);

    if (rows.empty()) return canvas.Take();
    const double slot = static_cast<double>(right - left) / rows.size();
    auto centre = [&](size_t i) { return static_cast<int>(left + slot * (i + 0.5)); };
    auto yOf = [&](double value, double scaleTop) {
        return static_cast<int>(std::lround(bottom - (bottom - top) * std::clamp(value / scaleTop, 0.0, 1.0)));
    };
    const int barHalf = std::max(2, static_cast<int>(slot * 0.3));
    for (size_t i = 0; i < rows.size(); ++i) {
        canvas.Fill(centre(i) - barHalf, yOf(rows[i].coinsEarned, coinsTop), centre(i) + barHalf, bottom, kCoins);
        canvas.Number(static_cast<long>(i + 1), centre(i) - (i + 1 >= 10 ? 7 : 3), bottom + 12, kAxis, 2);
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const int x = centre(i), y = yOf(GunStrength(rows[i]), gunTop);
        if (i > 0) canvas.Line(centre(i - 1), yOf(GunStrength(rows[i - 1]), gunTop), x, y, kGun, 3);
        canvas.Fill(x - 5, y - 5, x + 5, y + 5, kGun);
    }
    return canvas.Take();
}

}  // namespace tools::autoplay
