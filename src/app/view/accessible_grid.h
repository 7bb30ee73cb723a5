// The grid for screen readers: a table whose cells say their letters and legends.
#pragma once

class PictureBox;

// Makes every PictureBox a table for accessibility clients; once per program is enough, more
// calls change nothing.
void InstallGridAccessibility();
// Tells accessibility clients what the last steps changed in the grid: the cell that took the
// cursor, the cells whose letter or mark changed. Does nothing while no client listens.
void AnnounceGridChanges(PictureBox* grid);
