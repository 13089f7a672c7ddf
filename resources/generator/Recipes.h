#pragma once

#include <QHash>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

// How one picture is drawn: its size at 1x and a painter routine that fills the given
// rectangle (in 1x units; the painter is already scaled for 2x and 3x files).
struct Recipe {
    QSize size;
    std::function<void(QPainter&, const QRectF&)> draw;
};

using Recipes = QHash<QString, Recipe>;

void addIconRecipes(Recipes& recipes);
void addLogoRecipes(Recipes& recipes);
void addSceneRecipes(Recipes& recipes);
void addBackgroundRecipes(Recipes& recipes);

// The program icon, drawn once per icon-theme size.
void drawProgramIcon(QPainter& p, const QRectF& r);
