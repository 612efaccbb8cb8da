#pragma once

namespace Player {
void RegisterTypes();
}
