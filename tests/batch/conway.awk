# SPDX-License-Identifier: GPL-3.0-or-later
# Conway's Life on a torus, computed independently of Orvane for the batch tests: reads a board
# file, writes the next generation as a board file.
NR == 1 { C = $0 + 0; next } NR == 2 { R = $0 + 0; next }
NR <= R + 2 { sub(/\r$/, ""); for (c = 0; c < C; c++) cell[c, NR - 3] = substr($0, c + 1, 1) == "1" }
END {
  printf "%d\r\n%d\r\n", C, R
  for (r = 0; r < R; r++) {
    line = ""
    for (c = 0; c < C; c++) {
      n = 0
      for (dc = -1; dc <= 1; dc++) for (dr = -1; dr <= 1; dr++)
        if (dc || dr) n += cell[(c + dc + C) % C, (r + dr + R) % R]
      line = line ((n == 3 || (n == 2 && cell[c, r])) ? "1" : "0")
    }
    printf "%s\r\n", line
  }
}
