po prostu losowo
użyj najrzadziej losowanej Superzahl
użyj najdłużej zaległej Superzahl
