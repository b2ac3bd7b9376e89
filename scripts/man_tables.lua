-- SPDX-FileCopyrightText: 2026 The Korvane 5 developers
-- SPDX-License-Identifier: GPL-3.0-or-later

-- A manual page reads tables badly at 80 columns: each row becomes an entry
-- of a list, its first cells (joined with " | ") the term and its last cell
-- the text.
local function cells(row)
  local out = {}
  for _, cell in ipairs(row.cells) do
    out[#out + 1] = pandoc.utils.blocks_to_inlines(cell.contents)
  end
  return out
end

function Table(tbl)
  local items = {}
  for _, body in ipairs(tbl.bodies) do
    for _, row in ipairs(body.body) do
      local c = cells(row)
      local term = {}
      for i = 1, #c - 1 do
        if i > 1 then term[#term + 1] = pandoc.Str(" | ") end
        for _, inline in ipairs(c[i]) do term[#term + 1] = inline end
      end
      items[#items + 1] = {term, {pandoc.Plain(c[#c])}}
    end
  end
  return pandoc.DefinitionList(items)
end
