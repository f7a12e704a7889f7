// The widget layers' precompiled header: the core one plus the Qt Widgets headers their
// units share.
#pragma once

#include "zk_pch.h"

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>
