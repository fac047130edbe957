#include "tools/autoplay/report_chart.h"

#include <stb/stb_easy_font.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

namespace tools::autoplay {
namespace {

struct Rgb {
    unsigned char r, g, b;
};
constexpr Rgb kBackground{250, 248, 242}, kAxis{60, 60, 70}, kMuted{120, 120, 128}, kGrid{222, 220, 212},
    kCoins{232, 178, 46}, kCoinsText{176, 128, 16}, kGun{47, 111, 235};

// How tall capitals and digits stand in the quad font, in its units.
constexpr int kCapHeight = 7;

// A rectangle of the quad font, in its units from the text's top left.
struct Stroke {
    float x0, y0, x1, y1;
};

std::vector<Stroke> StrokesOf(const std::string& text) {
    std::string copy = text;                              // the font's functions take a mutable string
    std::vector<char> vertices(text.size() * 1024 + 64);  // a quad is 64 bytes; a "0" takes eight
    const int quads =
        stb_easy_font_print(0, 0, copy.data(), nullptr, vertices.data(), static_cast<int>(vertices.size()));
    std::vector<Stroke> strokes;
    constexpr int kVertexBytes = 16;  // x, y, z as floats, then a colour
    for (int q = 0; q < quads; ++q) {
        Stroke s{1e9f, 1e9f, -1e9f, -1e9f};
        for (int v = 0; v < 4; ++v) {
            float xy[2];
            std::memcpy(xy, &vertices[static_cast<size_t>(q * 4 + v) * kVertexBytes], sizeof xy);
            s.x0 = std::min(s.x0, xy[0]), s.x1 = std::max(s.x1, xy[0]);
            s.y0 = std::min(s.y0, xy[1]), s.y1 = std::max(s.y1, xy[1]);
        }
        strokes.push_back(s);
    }
    return strokes;
}

int Round(float v) {
    return static_cast<int>(std::lround(v));
}

enum class Align { Left, Centre, Right };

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
            const int x = Round(x0 + t * (x1 - x0));
            const int y = Round(y0 + t * (y1 - y0));
            Fill(x - thickness / 2, y - thickness / 2, x + (thickness + 1) / 2, y + (thickness + 1) / 2, c);
        }
    }
    static int TextWidth(const std::string& text, int scale) {
        std::string copy = text;
        return stb_easy_font_width(copy.data()) * scale;
    }
    // Text `scale` pixels a font unit, its capitals' top at y; x is its left, centre or right end.
    // Returns the x after it.
    int Text(const std::string& text, int x, int y, Rgb c, int scale, Align align = Align::Left) {
        const int width = TextWidth(text, scale);
        if (align == Align::Centre) x -= width / 2;
        if (align == Align::Right) x -= width;
        for (const Stroke& s : StrokesOf(text))
            Fill(x + Round(s.x0 * scale), y + Round(s.y0 * scale), x + Round(s.x1 * scale),
                 y + Round(s.y1 * scale), c);
        return x + width;
    }
    // Text turned to read upwards, centred on (cx, cy): an axis title beside its scale.
    void TextUp(const std::string& text, int cx, int cy, Rgb c, int scale) {
        const int x = cx - kCapHeight * scale / 2, y = cy + TextWidth(text, scale) / 2;
        for (const Stroke& s : StrokesOf(text))
            Fill(x + Round(s.y0 * scale), y - Round(s.x1 * scale), x + Round(s.y1 * scale),
                 y - Round(s.x0 * scale), c);
    }
    ChartImage Take() { return std::move(image_); }

private:
    ChartImage image_;
};

std::string ScaleLabel(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// The list's level a row played; empty for a row that does not know it.
std::string ListLabel(const LevelRow& row) {
    return row.level > 0 ? std::to_string(row.level) : "";
}

}  // namespace

PlotArea PlotAreaOf(int width, int height) {
    return {110, 90, width - 110, height - 80};
}

Scale RoundScale(double value) {
    if (value <= 0) return {4, 1};
    // The finest round step that reaches the value in five steps or fewer, so the top stays close
    // to it; whole numbers only, since coins and strengths are counted.
    for (double power = std::pow(10.0, std::floor(std::log10(value / 5)));; power *= 10)
        for (double m : {1.0, 2.0, 2.5, 5.0}) {
            const double step = m * power;
            if (step < 1) continue;
            const double steps = std::ceil(value / step - 1e-9);
            if (steps <= 5) return {steps * step, step};
        }
}

int GunStrength(const LevelRow& row) {
    int total = 0;
    std::istringstream pins(row.pinPowers);
    for (int power; pins >> power;) total += power;
    return row.hands * total;
}

ChartImage DrawReportChart(const std::vector<LevelRow>& rows, int width, int height) {
    Canvas canvas(width, height);
    const PlotArea plot = PlotAreaOf(width, height);
    const int left = plot.left, right = plot.right, top = plot.top, bottom = plot.bottom;
    double coinsMax = 0, gunMax = 0;
    for (const LevelRow& r : rows) {
        coinsMax = std::max(coinsMax, static_cast<double>(r.coinsEarned));
        gunMax = std::max(gunMax, static_cast<double>(GunStrength(r)));
    }
    const Scale coins = RoundScale(coinsMax), gun = RoundScale(gunMax);
    auto yOf = [&](double value, const Scale& scale) {
        return Round(static_cast<float>(bottom - (bottom - top) * std::clamp(value / scale.top, 0.0, 1.0)));
    };

    // Grid lines at the coins' steps, each labelled on the left; the gun's steps labelled on the right.
    for (double v = coins.step; v <= coins.top + 1e-9; v += coins.step)
        canvas.Line(left, yOf(v, coins), right, yOf(v, coins), kGrid, 1);
    for (double v = 0; v <= coins.top + 1e-9; v += coins.step)
        canvas.Text(ScaleLabel(v), left - 10, yOf(v, coins) - kCapHeight, kCoinsText, 2, Align::Right);
    for (double v = 0; v <= gun.top + 1e-9; v += gun.step) {
        canvas.Line(right, yOf(v, gun), right + 6, yOf(v, gun), kGun, 2);
        canvas.Text(ScaleLabel(v), right + 12, yOf(v, gun) - kCapHeight, kGun, 2);
    }
    canvas.TextUp("coins earned", 18, (top + bottom) / 2, kCoinsText, 2);
    canvas.TextUp("gun strength", width - 18, (top + bottom) / 2, kGun, 2);

    // The title and the legend above the plot.
    canvas.Text("Balance: coins and gun strength per level played", left, 16, kAxis, 3);
    canvas.Fill(left, 56, left + 16, 72, kCoins);
    const int gunAt = canvas.Text("coins earned in the level", left + 24, 58, kAxis, 2) + 36;
    canvas.Fill(gunAt, 56, gunAt + 16, 72, kGun);
    canvas.Text("gun at the finish: hands x pin power", gunAt + 24, 58, kAxis, 2);

    if (!rows.empty()) {
        const double slot = static_cast<double>(right - left) / rows.size();
        auto centre = [&](size_t i) { return static_cast<int>(left + slot * (i + 0.5)); };
        const int barHalf = std::max(1, static_cast<int>(slot * 0.3));
        for (size_t i = 0; i < rows.size(); ++i)
            canvas.Fill(centre(i) - barHalf, yOf(rows[i].coinsEarned, coins), centre(i) + barHalf, bottom,
                        kCoins);
        // The dots shrink on a crowded chart, so they leave the bars they stand on visible.
        const int dot = std::clamp(static_cast<int>(slot * 0.12), 2, 5);
        for (size_t i = 0; i < rows.size(); ++i) {
            const int x = centre(i), y = yOf(GunStrength(rows[i]), gun);
            if (i > 0)
                canvas.Line(centre(i - 1), yOf(GunStrength(rows[i - 1]), gun), x, y, kGun, dot < 5 ? 2 : 3);
            canvas.Fill(x - dot, y - dot, x + dot, y + dot, kGun);
        }
        // Under each bar its place in the run and the list's level; on a crowded chart every n-th.
        int widest = 0;
        for (size_t i = 0; i < rows.size(); ++i)
            widest = std::max({widest, Canvas::TextWidth(std::to_string(i + 1), 2),
                               Canvas::TextWidth(ListLabel(rows[i]), 2)});
        const size_t every = std::max<size_t>(1, static_cast<size_t>(std::ceil((widest + 8) / slot)));
        for (size_t i = 0; i < rows.size(); i += every) {
            canvas.Text(std::to_string(i + 1), centre(i), bottom + 12, kAxis, 2, Align::Centre);
            canvas.Text(ListLabel(rows[i]), centre(i), bottom + 38, kMuted, 2, Align::Centre);
        }
        canvas.Text("played", left - 10, bottom + 12, kAxis, 2, Align::Right);
        canvas.Text("level", left - 10, bottom + 38, kMuted, 2, Align::Right);
    }
    canvas.Line(left, bottom, right, bottom, kAxis, 2);
    canvas.Line(left, top, left, bottom, kCoins, 3);
    canvas.Line(right, top, right, bottom, kGun, 3);
    return canvas.Take();
}

}  // namespace tools::autoplay
