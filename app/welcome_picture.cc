// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "welcome_picture.h"

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <cstdint>

namespace korvane {

namespace {

// The campaign's palette, as the picture generator has it.
const QColor kNight(16, 22, 40);
const QColor kInk(24, 22, 30);
const QColor kAsphalt(58, 60, 66);
const QColor kTarmac(96, 98, 102);
const QColor kConcrete(176, 172, 160);
const QColor kGrass(84, 140, 62);
const QColor kBush(82, 104, 52);
const QColor kWhite(236, 234, 226);
const QColor kLane(226, 224, 214);
const QColor kYellow(236, 196, 52);
const QColor kRed(196, 52, 44);
const QColor kOrange(228, 132, 40);
const QColor kTeal(48, 150, 150);
const QColor kSignGreen(30, 118, 64);

// A colour in the dark: k of its light left.
QColor Dark(const QColor& c, double k) {
  return QColor(static_cast<int>(c.red() * k), static_cast<int>(c.green() * k),
                static_cast<int>(c.blue() * k));
}

// Light thrown over what lies below it.
QColor Lit(const QColor& under, const QColor& light, double k) {
  auto mix = [k](int a, int b) {
    return std::min(255, static_cast<int>(a + (b - a) * k));
  };
  return QColor(mix(under.red(), light.red()),
                mix(under.green(), light.green()),
                mix(under.blue(), light.blue()));
}

class Canvas {
 public:
  explicit Canvas(QImage& image) : image_(image) {}
  void Fill(int x0, int y0, int x1, int y1, const QColor& c) {
    for (int y = std::max(0, y0); y <= std::min(y1, kWelcomePictureSide - 1);
         ++y) {
      for (int x = std::max(0, x0); x <= std::min(x1, kWelcomePictureSide - 1);
           ++x) {
        image_.setPixelColor(x, y, c);
      }
    }
  }
  void Dot(int x, int y, const QColor& c) { Fill(x, y, x, y, c); }
  QColor At(int x, int y) const { return image_.pixelColor(x, y); }
  // A pool of light on the ground: strongest under the lamp at (x, y_top),
  // spreading as it falls to `y_ground`.
  void Glow(int x, int y_top, int y_ground, int spread, const QColor& light,
            double strength) {
    for (int y = y_top; y <= y_ground && y < kWelcomePictureSide; ++y) {
      const double down =
          static_cast<double>(y - y_top) / std::max(1, y_ground - y_top);
      const int half = static_cast<int>(1 + spread * down);
      for (int dx = -half; dx <= half; ++dx) {
        const int px = x + dx;
        if (px < 0 || px >= kWelcomePictureSide) continue;
        const double edge =
            1.0 - static_cast<double>(std::abs(dx)) / (half + 1);
        image_.setPixelColor(px, y,
                             Lit(At(px, y), light, strength * edge * 0.8));
      }
    }
  }

 private:
  QImage& image_;
};

// A small, fixed random stream for the stars.
class Stars {
 public:
  uint32_t Next(uint32_t below) {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) % below;
  }

 private:
  uint32_t state_ = 20261214u;
};

void Sky(Canvas& c) {
  for (int y = 0; y < 62; ++y) {
    const double k = 0.55 + 0.45 * y / 62.0;
    c.Fill(0, y, kWelcomePictureSide - 1, y, Dark(kNight, k + 0.1));
  }
  Stars stars;
  for (int i = 0; i < 70; ++i) {
    const int x = static_cast<int>(stars.Next(kWelcomePictureSide));
    const int y = static_cast<int>(stars.Next(54));
    c.Dot(x, y, stars.Next(4) == 0 ? kWhite : Dark(kWhite, 0.6));
  }
  // The moon, a crescent, high on the right.
  const int mx = 142, my = 14, r = 7;
  for (int y = -r; y <= r; ++y) {
    for (int x = -r; x <= r; ++x) {
      if (x * x + y * y > r * r) continue;
      const int sx = x + 3, sy = y - 2;
      if (sx * sx + sy * sy <= r * r) continue;
      c.Dot(mx + x, my + y, kWhite);
    }
  }
  // The hills behind, darker than the sky.
  for (int x = 0; x < kWelcomePictureSide; ++x) {
    const int top = 52 + (x * 7 % 23 < 12 ? (x % 23) / 3 : 7 - (x % 23) / 4);
    c.Fill(x, top, x, 61, Dark(kBush, 0.28));
  }
}

void Ground(Canvas& c) {
  // The verge behind the stop.
  c.Fill(0, 62, kWelcomePictureSide - 1, 83, Dark(kGrass, 0.22));
  // The highway, its lanes and its dashes.
  c.Fill(0, 84, kWelcomePictureSide - 1, 99, Dark(kAsphalt, 0.55));
  c.Fill(0, 84, kWelcomePictureSide - 1, 84, Dark(kLane, 0.45));
  c.Fill(0, 99, kWelcomePictureSide - 1, 99, Dark(kLane, 0.45));
  for (int x = 2; x < kWelcomePictureSide; x += 12) {
    c.Fill(x, 91, x + 5, 91, Dark(kLane, 0.5));
  }
  // The forecourt and car park in front, fading into the dark below.
  for (int y = kWelcomeForecourtRow; y < kWelcomePictureSide; ++y) {
    const double k = 0.45 - 0.25 * (y - kWelcomeForecourtRow) /
                                static_cast<double>(kWelcomePictureSide -
                                                    kWelcomeForecourtRow);
    c.Fill(0, y, kWelcomePictureSide - 1, y, Dark(kTarmac, k));
  }
  // Parking bays.
  for (int x = 6; x < kWelcomePictureSide; x += 16) {
    c.Fill(x, 104, x, 116, Dark(kLane, 0.3));
  }
  c.Fill(6, 104, 158, 104, Dark(kLane, 0.3));
}

void Diner(Canvas& c) {
  // Walls, roof band, lit windows and door.
  c.Fill(12, 60, 56, 82, Dark(kConcrete, 0.35));
  c.Fill(57, 61, 58, 82, Dark(kInk, 0.8));  // its shadow
  c.Fill(10, 56, 58, 59, Dark(kRed, 0.75));
  c.Fill(10, 56, 58, 56, kRed);
  for (int x = 15; x < 54; x += 9) c.Fill(x, 64, x + 5, 71, kYellow);
  c.Fill(32, 74, 36, 82, kOrange);
  // The windows' light on the verge.
  for (int x = 17; x < 54; x += 9) c.Glow(x + 1, 80, 86, 4, kYellow, 0.35);
  // "EAT" in lights over the roof.
  const char* const kEat[] = {"### ### ###", "#   # #  # ", "##  ###  # ",
                              "#   # #  # ", "### # #  # "};
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; kEat[row][col] != '\0'; ++col) {
      if (kEat[row][col] == '#') c.Dot(23 + col, 49 + row, kRed);
    }
  }
  c.Fill(22, 55, 34, 55, Dark(kInk, 0.9));
}

void Canopy(Canvas& c) {
  // Its light on the forecourt first, then the canopy over it.
  c.Glow(95, 58, 84, 32, kWhite, 0.45);
  c.Fill(66, 52, 124, 56, kWhite);
  c.Fill(66, 55, 124, 56, kRed);
  c.Fill(66, 57, 124, 57, kYellow);
  for (int x : {70, 119}) c.Fill(x, 58, x + 1, 82, Dark(kConcrete, 0.6));
  // The pumps, lit from above.
  for (int x : {80, 93, 106}) {
    c.Fill(x, 72, x + 4, 82, kTeal);
    c.Fill(x, 72, x + 4, 73, Lit(kTeal, kWhite, 0.5));
    c.Dot(x + 2, 75, kYellow);
  }
}

void Sign(Canvas& c) {
  // The tall road sign of the stop, green as on the game's icon.
  c.Fill(146, 49, 147, 83, Dark(kConcrete, 0.45));
  c.Fill(134, 36, 159, 48, kSignGreen);
  c.Fill(134, 36, 159, 36, kWhite);
  c.Fill(134, 48, 159, 48, kWhite);
  c.Fill(137, 39, 150, 39, kWhite);
  c.Fill(137, 42, 146, 42, kWhite);
  c.Fill(137, 45, 152, 45, kWhite);
  c.Fill(154, 39, 156, 41, kYellow);
}

void Lamps(Canvas& c) {
  for (int x : {62, 130, 8}) {
    c.Fill(x, 46, x, 83, Dark(kConcrete, 0.5));
    c.Fill(x, 45, x + 3, 45, Dark(kConcrete, 0.5));
    c.Dot(x + 3, 46, kYellow);
    c.Glow(x + 3, 47, 84, 8, kYellow, 0.3);
  }
  // Lamps along the car park.
  for (int x : {40, 120}) {
    c.Glow(x, 100, 126, 12, kYellow, 0.22);
    c.Fill(x, 100, x, 112, Dark(kConcrete, 0.4));
    c.Dot(x, 99, kYellow);
  }
}

void Traffic(Canvas& c) {
  // A car heading west, its headlights on the road ahead.
  c.Glow(16, 86, 90, 0, kWhite, 0.3);
  c.Fill(4, 86, 23, 89, Lit(c.At(4, 86), kWhite, 0.2));
  c.Fill(24, 86, 37, 89, Dark(kTeal, 0.8));
  c.Fill(27, 85, 34, 85, Dark(kTeal, 0.6));
  c.Dot(24, 87, kWhite);
  c.Dot(24, 88, kWhite);
  c.Dot(37, 87, kRed);
  // A truck heading east, its tail lights red.
  c.Fill(96, 93, 124, 97, Dark(kWhite, 0.5));
  c.Fill(125, 94, 131, 97, Dark(kRed, 0.7));
  c.Fill(129, 94, 131, 95, Lit(kTeal, kWhite, 0.3));
  c.Fill(132, 94, 144, 97, Lit(c.At(132, 94), kWhite, 0.25));
  c.Dot(96, 96, kRed);
  c.Dot(96, 97, kRed);
  // A car parked in a bay.
  c.Fill(72, 107, 83, 113, Dark(kOrange, 0.55));
  c.Fill(74, 108, 81, 110, Dark(kInk, 0.8));
}

}  // namespace

QImage ServiceAreaAtNight() {
  QImage image(kWelcomePictureSide, kWelcomePictureSide, QImage::Format_RGB32);
  image.fill(kNight);
  Canvas c(image);
  Sky(c);
  Ground(c);
  Lamps(c);
  Diner(c);
  Canopy(c);
  Sign(c);
  Traffic(c);
  return image;
}

}  // namespace korvane
